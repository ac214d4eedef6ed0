/*
 * Bundles modules and services of the upper floors into one set of values and callbacks, and hands
 * it to UpperFloors, so that the framework reaches them through that set. The analytics callbacks
 * look their service up when they are called and drop the event if there is none. Attribution
 * works the other way round: it waits for the adjust service to be initialized and then passes its
 * id on.
 */
#include "app/Seams.h"

#include "ads/Lumora.h"
#include "framework/UpperFloors.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/OssowayUtility.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"
#include "services/inventory/Cofferly.h"
#include "services/localization/Polyglen.h"
#include "services/notifications/Nudgeon.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/rating/Verdane.h"
#include "services/update/Gatewick.h"

namespace App {

namespace {

using namespace QuorvaneGames;
using namespace QuorvaneGames::OssowayModule;

// The callback is captured by copy because it may run after this function has returned, when the
// parameter itself is gone.
void WhenAttributionStarted(Engine::Callback<void(const std::string&)> callback) {
    auto& adjust = Services::Adjust::AdjustAnalyticsService::Instance();
    adjust.WhenInitialized([&adjust, callback] { callback(adjust.AdjustID()); });
}

LevelAnalytics ToAnalytics() {
    using Extras = LevelAnalytics::Parameters;
    return {
        .sendLevelEvent =
            [](std::uint64_t level, std::string_view eventType) {
                // Looked up at each event instead of being captured, so no analytics service has
                // to exist yet when the seams are connected. The three Firebase callbacks below do
                // the same.
                auto* adjust = Ossoway::Service<IAdjustAnalyticsService>();
                if (adjust) adjust->SendCustom(OssowayUtility::GetLevelEventName(level, eventType), std::nullopt);
            },
        .sendLevelStart =
            [](const std::string& levelName, Extras extras) {
                if (auto* firebase = Ossoway::Service<IFirebaseAnalyticsService>())
                    firebase->SendLevelStart(levelName, extras);
            },
        .sendLevelEnd =
            [](const std::string& levelName, bool success, Extras extras) {
                if (auto* firebase = Ossoway::Service<IFirebaseAnalyticsService>())
                    firebase->SendLevelEnd(levelName, success, extras);
            },
        .sendLevelUp =
            [](std::int64_t level, Extras extras) {
                if (auto* firebase = Ossoway::Service<IFirebaseAnalyticsService>())
                    firebase->SendLevelUp(level, extras);
            },
    };
}

}  // namespace

// ToAnalytics() is called right here but merely builds function objects, and the localization
// lambda puts off Instance() until it is called.
void ConnectUpperFloors() {
    UpperFloors::Instance().Connect({
        .chainModules =
            {
                .forcedUpdate = ChainModule::Of<GatewickModule::Gatewick>(),
                .privacyPolicy = ChainModule::Of<PrivacyPolicyPopup::PrivacyPolicy>(),
                .inventory = ChainModule::Of<CofferlyModule::Cofferly>(),
                .rating = ChainModule::Of<VerdaneModule::Verdane>(),
                .notifications = ChainModule::Of<NudgeonModule::Nudgeon>(),
                .analytics = ChainModule::Of<Ossoway>(),
                .advertising = ChainModule::Of<LumoraModule::Lumora>(),
            },
        .whenAttributionStarted = &WhenAttributionStarted,
        .startLocalization = [] { Localization::Polyglen::Instance()->Initialize(); },
        .levelAnalytics = ToAnalytics(),
    });
}

}  // namespace App
