#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsRegistration.h"
#include "ads/Lumora.h"
#include "engine/scene/Scenes.h"
#include "framework/UpperFloors.h"
#include "sdk/applovin/FullScreenPlaceholder.h"
#include "sdk/applovin/ViewPlaceholder.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/Ossoway.h"
#include "services/inventory/Cofferly.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

/// The publisher's layer from its start-up on, with the mediation stand-in serving placeholders. The advertising module
/// writes every line, has no show caps and sends ad revenue to both back-ends, unless a test says otherwise before the
/// launch with `Configure`.
class AdsTest : public ::testing::Test {
protected:
    using Lumora = QuorvaneGames::LumoraModule::Lumora;

    static constexpr std::string_view kLumoraSettings = R"({"LogFlags": "All", "SendAdRevenueEventsToAdjust": true})";

    /// One call that the mediation stand-in received, in the order of all of them.
    struct MaxCall {
        std::string call;
        std::string format;
        std::string adUnitId;
    };

    /// Settings of the advertising module in the place of the shipped ones, in this runtime and after each restart.
    void Configure(std::string lumoraSettings) {
        _lumoraSettings = std::move(lumoraSettings);
        World::Define("Config/LumoraConfig", _lumoraSettings);
    }

    /// Boots, and returns once the advertising module has reported, within so many seconds of the virtual clock.
    void Boot(double limitSeconds = 30) {
        BeforeBoot();
        ASSERT_TRUE(world.Boot(limitSeconds));
        ASSERT_TRUE(world.RunUntil([] { return Lumora::Instance().Ready(); }, limitSeconds));
    }
    /// Runs in each runtime before its boot: the place for what lasts one runtime only, as `OverrideSdk` does.
    virtual void BeforeBoot() {}
    /// Quits, and boots again so much later.
    void Relaunch(Engine::TimeSpan later) {
        world.Restart(later);
        Boot();
    }

    static std::vector<Engine::Ref<Sdk::ViewPlaceholder>> Views(Sdk::MaxAdFormat format) {
        std::vector<Engine::Ref<Sdk::ViewPlaceholder>> views;
        for (const auto& view : Engine::Slot<Engine::Scenes>().FindAll<Sdk::ViewPlaceholder>()) {
            if (view->Unit().Format() == format) views.push_back(view);
        }
        return views;
    }
    /// The ad units whose banners can be seen.
    static std::vector<std::string> BannersOnScreen() {
        std::vector<std::string> ids;
        for (const auto& view : Views(Sdk::MaxAdFormat::Banner)) {
            if (view->IsOnScreen()) ids.push_back(view->Unit().Id());
        }
        return ids;
    }
    static Engine::Ref<Sdk::FullScreenPlaceholder> FullScreen() {
        return Engine::Slot<Engine::Scenes>().FindFirst<Sdk::FullScreenPlaceholder>();
    }
    /// Waits for a full-screen placeholder, and closes it at once, or once its countdown has ended.
    void CloseFullScreen(bool afterCountdown = false) {
        ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(FullScreen()); }, 10)) << "no full-screen ad came";
        if (afterCountdown) {
            ASSERT_TRUE(world.RunUntil([] { return FullScreen()->IsFinished(); }, 30));
        }
        FullScreen()->Close();
    }

    /// Runs so long, and gives the most banners that were on screen together at the end of a frame.
    int MostBannersWithin(double seconds) {
        std::size_t most = 0;
        for (double run = 0; run < seconds; run += World::kFrameSeconds) {
            world.Step();
            most = std::max(most, BannersOnScreen().size());
        }
        return static_cast<int>(most);
    }

    /// What the mediation stand-in has received in this runtime, in order.
    static std::vector<MaxCall> MaxCalls() {
        Calls& calls = Engine::Slot<Calls>();
        const std::scoped_lock lock(calls.mutex);
        return calls.all;
    }
    /// The position of the first such call, or -1.
    static int FirstCall(std::string_view call, std::string_view adUnitPrefix, std::string_view format = {}) {
        const std::vector<MaxCall> calls = MaxCalls();
        for (std::size_t index = 0; index < calls.size(); ++index) {
            const MaxCall& made = calls[index];
            if (made.call == call && made.adUnitId.starts_with(adUnitPrefix) &&
                (format.empty() || made.format == format)) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }
    /// How many such calls of a format came before a position.
    static int CallsBefore(int position, std::string_view call, std::string_view format) {
        const std::vector<MaxCall> calls = MaxCalls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.begin() + std::min<std::size_t>(position, calls.size()),
                          [&](const MaxCall& made) { return made.call == call && made.format == format; }));
    }
    static int CountCalls(std::string_view call, std::string_view adUnitId) {
        return static_cast<int>(std::ranges::count_if(
            MaxCalls(), [&](const MaxCall& made) { return made.call == call && made.adUnitId == adUnitId; }));
    }

    /// The Firebase events of that name, and the Adjust events of that token, sent in this runtime.
    static int FirebaseEvents(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            FrameworkWorld::Calls("firebaseAnalytics", "LogEvent"),
            [name](const Engine::ValueMap& call) { return call.At("name") == Engine::Value(name); }));
    }
    static int AdjustEvents(std::string_view token) {
        return static_cast<int>(std::ranges::count_if(
            FrameworkWorld::Calls("adjust", "TrackEvent"),
            [token](const Engine::ValueMap& call) { return call.At("token") == Engine::Value(token); }));
    }

    /// The lines of the information log that hold the text.
    std::vector<std::string> InfoLines(std::string_view text) const {
        std::vector<std::string> found;
        for (const std::string& line : world.Lines(Engine::LogKind::Info)) {
            if (line.find(text) != std::string::npos) found.push_back(line);
        }
        return found;
    }

private:
    // Before the world, whose first runtime begins with it.
    std::string _lumoraSettings{kLumoraSettings};

protected:
    FrameworkWorld world{{this, &AdsTest::Setup}};

private:
    struct Calls {
        std::mutex mutex;
        std::vector<MaxCall> all;
        Engine::Subscription journal =
            Engine::Slot<Sdk::Journal>().Written.Connect([this](const Sdk::JournalEntry& entry) {
                if (entry.sdk != "applovin") return;
                const auto text = [&entry](std::string_view key) {
                    const std::string* text =
                        entry.arguments.Has(key) ? entry.arguments.At(key).If<std::string>() : nullptr;
                    return text ? *text : std::string();
                };
                const std::scoped_lock lock(mutex);
                all.push_back({entry.call, text("format"), text("adUnitId")});
            });
    };

    void Setup(Engine::Registry& registry) {
        QuorvaneGames::RegisterServices(registry);
        QuorvaneGames::RegisterAds(registry);
        auto& bootChain = QuorvaneGames::UpperFloors::Instance().Connected().chainModules;
        bootChain.inventory = QuorvaneGames::ChainModule::Of<QuorvaneGames::CofferlyModule::Cofferly>();
        bootChain.analytics = QuorvaneGames::ChainModule::Of<QuorvaneGames::OssowayModule::Ossoway>();
        bootChain.advertising = QuorvaneGames::ChainModule::Of<Lumora>();
        World::Define("Config/LumoraConfig", _lumoraSettings);
        Engine::Slot<Calls>();
    }
};

}  // namespace Testing
