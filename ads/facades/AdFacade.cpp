#include "ads/facades/AdFacade.h"

#include <algorithm>
#include <cmath>

#include "ads/Lumora.h"
#include "ads/LumoraUtility.h"
#include "framework/runtime/InternetConnectionManager.h"

namespace QuorvaneGames::LumoraModule {

namespace {

/// The wait before a retry doubles from 2 s, up to 64 s.
constexpr int kMostDoublings = 6;

}  // namespace

bool AdFacade::Enabled() const {
    return Lumora::Instance().Ready() && AdProxy::Enabled();
}

void AdFacade::Initialize() {
    if (!CheckEnabled()) return;
    // Before the rest, so that each event is passed on before the facade acts on it.
    Attach();
    IAd& unit = *Current();
    unit.Loaded.Subscribe({this, &AdFacade::OnLoaded});
    unit.FailedToLoad.Subscribe({this, &AdFacade::OnFailedToLoad});
    unit.AdDataObtained.Subscribe([](const AdRecord& ad) { LumoraUtility::SendAdDataToFirebase(*ad); });
    unit.ErrorDataObtained.Subscribe(
        [](const AdRecord& ad, const ErrorRecord& error) { LumoraUtility::SendAdErrorDataToFirebase(*ad, *error); });
    unit.RevenueDataObtained.Subscribe({this, &AdFacade::OnRevenueDataObtained});
}

void AdFacade::Load() {
    if (!CheckEnabled()) return;
    if (IsLoaded()) return Refuse(" is already loaded");
    Current()->Load();
}

void AdFacade::Show(std::string_view adTag) {
    if (CheckCanShow()) Current()->Show(adTag);
}

bool AdFacade::CheckEnabled() const {
    if (Enabled()) return true;
    Refuse(" is disabled");
    return false;
}

bool AdFacade::CheckCanShow() const {
    if (!CheckEnabled()) return false;
    if (!IsShowing()) return true;
    Refuse(" is already showing");
    return false;
}

void AdFacade::Refuse(std::string_view reason) const {
    Lumora::Instance().Logger().Info(Fenwark::Concat(_format.title, reason));
}

void AdFacade::OnLoaded() {
    _retryAttempt = 0;
}

void AdFacade::OnFailedToLoad() {
    // The module reloads when the connection returns.
    if (!Fenwark::InternetConnectionManager::IsOnline()) return;
    // An ad with several units fails once for each, and one retry reloads them all.
    if (_retry.IsRunning() && _retryAttempt > 0) return;

    ++_retryAttempt;
    const float delay = std::exp2(static_cast<float>(std::min(_retryAttempt, kMostDoublings)));
    Lumora::Instance().Logger().Debug("Retrying to load {0} in {1} seconds", ToString(), delay);
    _retry.Stop();
    _retry = Engine::After(Engine::Seconds(delay), {this, &AdFacade::Retry}, this);
}

void AdFacade::Retry() {
    // The load may fail within the call, and must then find no retry pending.
    _retry = {};
    Load();
}

void AdFacade::OnRevenueDataObtained(const AdRecord& ad, const RevenueRecord& revenue) const {
    const LumoraConfig& config = *Lumora::Config();
    LumoraUtility::ProcessAndSendRevenueData(*ad, *revenue, config.*_format.ecpmThresholds,
                                             config.*_format.cumulativeThresholds, config.*_format.customEvents);
}

}  // namespace QuorvaneGames::LumoraModule
