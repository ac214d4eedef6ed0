#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "framework/UpperFloors.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/Ossoway.h"
#include "services/inventory/Cofferly.h"
#include "services/localization/Polyglen.h"
#include "services/notifications/Nudgeon.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/rating/Verdane.h"
#include "services/update/Gatewick.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/Probes.h"

namespace Testing {

/// True once that has reported, whatever its result. What it holds outlives the runtime, as a held callback may.
inline Engine::Callback<bool()> HasReported(QuorvaneGames::Fenwark::IAsyncInitialize& subject) {
    const auto reported = std::make_shared<bool>(false);
    subject.WhenReady([reported](QuorvaneGames::Fenwark::InitializationResult) { *reported = true; });
    return [reported] { return *reported; };
}

/// A world whose boot chain starts the player services, as the application connects them, the ads aside.
class ServicesWorld : public FrameworkWorld {
public:
    explicit ServicesWorld(Setup setup = {})
        : FrameworkWorld([setup](Engine::Registry& registry) {
              QuorvaneGames::RegisterServices(registry);
              auto& upper = QuorvaneGames::UpperFloors::Instance().Connected();
              upper.chainModules.forcedUpdate =
                  QuorvaneGames::ChainModule::Of<QuorvaneGames::GatewickModule::Gatewick>();
              upper.chainModules.privacyPolicy =
                  QuorvaneGames::ChainModule::Of<QuorvaneGames::PrivacyPolicyPopup::PrivacyPolicy>();
              upper.chainModules.inventory = QuorvaneGames::ChainModule::Of<QuorvaneGames::CofferlyModule::Cofferly>();
              upper.chainModules.rating = QuorvaneGames::ChainModule::Of<QuorvaneGames::VerdaneModule::Verdane>();
              upper.chainModules.notifications =
                  QuorvaneGames::ChainModule::Of<QuorvaneGames::NudgeonModule::Nudgeon>();
              upper.chainModules.analytics = QuorvaneGames::ChainModule::Of<QuorvaneGames::OssowayModule::Ossoway>();
              upper.startLocalization = [] { QuorvaneGames::Localization::Polyglen::Instance()->Initialize(); };
              Define("ui/consent/LocalizedPrompt", Shipped("ui/consent/LocalizedPrompt"));
              // The shipped one names the game's own prompt, from a floor above.
              Define("Config/VerdaneConfig",
                     R"({"UseBiasedRequestAndroid": true, "promptTemplate": "ui/popups/StarredRating"})");
              setup(registry);
          }) {}

    /// The text of an asset's own file, whatever has been defined in its place.
    static std::string Shipped(const std::string& path) {
        return Engine::Slot<Engine::Files>()
            .Read(Engine::Slot<Engine::AssetLibrary>().Folder() / (path + ".json"), kAnyFileSize)
            .value();
    }

    /// The first object of the scenes with that name, at any depth.
    static Engine::Ref<Engine::SceneObject> Object(std::string_view name) {
        for (Engine::SceneObject* root : Engine::Slot<Engine::Scenes>().ActiveRoots()) {
            if (root->Name() == name) return root;
            if (const auto found = root->Find(name)) return found;
        }
        return {};
    }

    /// Taps an interface element as a player would, once it has come in and can be touched, and lets the tap be
    /// handled.
    void Tap(std::string_view name) {
        constexpr double kReactionSeconds = 0.3;
        Run(kReactionSeconds);
        const Engine::Ref<Engine::SceneObject> target = Object(name);
        ASSERT_TRUE(target) << name;
        const auto touchable = [&] { return Engine::Slot<Engine::Interface>().TouchPointOf(*target).has_value(); };
        ASSERT_TRUE(RunUntil(touchable, 1)) << name << " cannot be touched";
        Engine::Slot<Engine::Input>().Tap(*Engine::Slot<Engine::Interface>().TouchPointOf(*target));
        Step(3);
    }

    /// The names of the events that have reached Firebase in this launch, in order.
    static std::vector<std::string> FirebaseEvents() {
        std::vector<std::string> names;
        for (const Engine::ValueMap& call : Calls("firebaseAnalytics", "LogEvent"))
            names.push_back(call.At("name").As<std::string>());
        return names;
    }
    /// The tokens of the events that have reached Adjust in this launch, in order.
    static std::vector<std::string> AdjustEvents() {
        std::vector<std::string> tokens;
        for (const Engine::ValueMap& call : Calls("adjust", "TrackEvent"))
            tokens.push_back(call.At("token").As<std::string>());
        return tokens;
    }
};

}  // namespace Testing
