#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Registry.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Scenes.h"
#include "framework/FrameworkRegistration.h"
#include "framework/UpperFloors.h"
#include "framework/start/StartResult.h"
#include "sdk/SdkRegistration.h"
#include "sdk/standin/Journal.h"
#include "sdk/standin/Settings.h"
#include "tests/support/World.h"

namespace Testing {

/// Stands in for a module of the boot chain on a floor above, as one that is switched off: it reports
/// `FailedToInitialize` as soon as it is started.
template <int Place>
struct AbsentModule : QuorvaneGames::Fenwark::StartResult, virtual QuorvaneGames::Fenwark::IStartable {
    static AbsentModule& Instance() { return Engine::Slot<AbsentModule>(); }
    void Initialize() override { SetState(QuorvaneGames::Fenwark::InitializationResult::FailedToInitialize); }
    bool Ready() const override { return false; }
};

/// A world with the stand-ins and the framework, for the tests of this floor and of those above it.
///
///     FrameworkWorld world(&QuorvaneGames::RegisterServices);
///     Ossoway::Config()->LogFlags = LogFlags::All;  // Settings can be changed freely before the launch.
///     world.OverrideSdk(R"({"firebase": {"fail": ["*"]}})");
///     ASSERT_TRUE(world.Boot());
///
/// `Launch()` runs only the load-time hooks, and leaves the starting of modules to the test.
class FrameworkWorld : public World {
public:
    /// `setup` runs after the framework has registered itself, in each new runtime.
    explicit FrameworkWorld(Setup setup = {})
        : World([setup](Engine::Registry& registry) {
              Sdk::RegisterSdk(registry);
              QuorvaneGames::RegisterFramework(registry);
              // The shipped ones hold components of the floors above.
              Define("scenes/Boot", R"({"objects": []})");
              Define("ui/consent/LocalizedPrompt", R"({"template": "ui/consent/ConsentPrompt"})");
              Engine::Slot<Received>();
              // The tests of the floors above put their own modules and calls in these places. Until then the
              // attribution id never comes, and nothing is told of localization or levels.
              using QuorvaneGames::ChainModule;
              QuorvaneGames::UpperFloors::Instance().Connect({
                  .chainModules =
                      {
                          .forcedUpdate = ChainModule::Of<AbsentModule<0>>(),
                          .privacyPolicy = ChainModule::Of<AbsentModule<1>>(),
                          .inventory = ChainModule::Of<AbsentModule<2>>(),
                          .rating = ChainModule::Of<AbsentModule<3>>(),
                          .notifications = ChainModule::Of<AbsentModule<4>>(),
                          .analytics = ChainModule::Of<AbsentModule<5>>(),
                          .advertising = ChainModule::Of<AbsentModule<6>>(),
                      },
                  .whenAttributionStarted = [](const auto&) {},
                  .startLocalization = [] {},
                  .levelAnalytics =
                      {
                          .sendLevelEvent = [](std::uint64_t, std::string_view) {},
                          .sendLevelStart = [](const std::string&, const Engine::ValueMap&) {},
                          .sendLevelEnd = [](const std::string&, bool, const Engine::ValueMap&) {},
                          .sendLevelUp = [](std::int64_t, const Engine::ValueMap&) {},
                      },
              });
              setup(registry);
          }) {}

    /// Launches with the boot object, and runs no frame yet.
    void StartBoot() { Launch(R"([{"name": "Boot", "components": {"GameInitializeManager": {}}}])"); }
    /// The boot has let the game scene in.
    static bool HasBooted() { return Engine::Slot<Engine::Scenes>().Active().BuildIndex() == 1; }
    /// A whole boot, for a player who has already agreed; false when the game scene does not come in that time.
    [[nodiscard]] bool Boot(double limitSeconds = 30) {
        GiveConsent();
        StartBoot();
        return RunUntil(&HasBooted, limitSeconds);
    }

    /// Stores the answer "Yes", so that no prompt is shown.
    static void GiveConsent() { Engine::Slot<Engine::Preferences>().SetInt("userConsent", 1); }
    /// After the launch, the framework notices within 2 s.
    static void SetOnline(bool online) {
        using enum Engine::NetworkReachability;
        Engine::Slot<Engine::Reachability>().Force(online ? ReachableViaLocalAreaNetwork : NotReachable);
    }
    /// Overrides sdk.json key by key, in this runtime.
    static void OverrideSdk(std::string_view json) { Engine::Slot<Sdk::Settings>().Override(json); }

    /// The arguments of each such call that a stand-in has received in this runtime.
    static std::vector<Engine::ValueMap> Calls(std::string_view sdk, std::string_view call) {
        Received& received = Engine::Slot<Received>();
        const std::scoped_lock lock(received.mutex);
        std::vector<Engine::ValueMap> calls;
        for (const Sdk::JournalEntry& entry : received.entries) {
            if (entry.sdk == sdk && entry.call == call) calls.push_back(entry.arguments);
        }
        return calls;
    }

    /// How many lines of a log hold this text.
    int Count(Engine::LogKind kind, std::string_view text) const {
        const auto holds = [text](const std::string& line) { return line.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Lines(kind), holds));
    }

private:
    struct Received {
        std::mutex mutex;
        std::vector<Sdk::JournalEntry> entries;
        Engine::Subscription journal =
            Engine::Slot<Sdk::Journal>().Written.Connect([this](const Sdk::JournalEntry& entry) {
                const std::scoped_lock lock(mutex);
                entries.push_back(entry);
            });
    };
};

}  // namespace Testing
