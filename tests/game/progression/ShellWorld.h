/*
 * Runs the shipped game inside a test world and gives tests a player's hands and eyes. The world
 * is set up with the game's registrations and a few replaced scenes and levels; `Launch` then
 * boots it, stands in for the level and the video ads, and waits for the menu. From there a test
 * acts through `Tap` and the event channels, and reads the outcome from scene objects, channel
 * answers and recorded analytics calls. `Relaunch` saves and goes through the same start again, so
 * state carries over by way of the save file.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsRegistration.h"
#include "ads/Lumora.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/Text.h"
#include "framework/UpperFloors.h"
#include "game/level/LevelRegistration.h"
#include "game/level/loading/LevelController.h"
#include "game/level/reward/AdsRewardedController.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/guns/WeaponStatData.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgradeController.h"
#include "game/progression/publisher/InterstitialAdController.h"
#include "game/progression/stats/PlayerStatSummary.h"
#include "game/progression/wallet/CurrencyTypeSO.h"
#include "game/progression/wallet/PricingData.h"
#include "game/shared/channels/Channels.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/Ossoway.h"
#include "services/inventory/Cofferly.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {

/// The shipped game from its start-up on, but with empty levels and no player: a test wins or dies by saying so, and
/// does all else by touch. Unless it calls `UseRealAds`, it also answers the requests for videos itself.
class ShellTest : public ::testing::Test {
protected:
    using Gun = Game::Channels::Gun;

    // One request for a video, held until a test calls one of its two actions. The placement is
    // copied into a string, because the channel hands over only a view of it.
    struct Video {
        Engine::Action watch;
        Engine::Action abort;
        std::string placement;
    };

    /// Starts the game, and returns once a level can be seen and waits for its tap.
    void Launch() {
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(world.Boot());
        // The levels are empty, so the fixture does a level's part here: it fades the picture in
        // and says that the menu is ready. Without that, the wait at the end would run out.
        Channel<Game::Channels::VoidEventChannelSO>("Level#Initialize").Subscribe([] {
            Engine::LoadAsset<Game::Channels::FadeChannelSO>("channels/Level#Fade")->FadeIn(0.1F);
            Raise("Level#TapToPlayReady");
        });
        // Switched off so that the fixture alone answers the requests for videos. The controllers
        // have to exist first, so this comes after the boot.
        Find<Game::AdsRewardedController>()->SetEnabled(false);
        Find<Tarnholt::Managers::InterstitialAdController>()->SetEnabled(false);
        // The connection lasts as long as the subscription is held. Assigning a new one also lets
        // go of the one from an earlier launch.
        _videoRequests =
            Channel<Game::Channels::CompleteFailActionEventChannelSO>("Publisher#ShowRewarded")
                .Connect([this](const Engine::Action& watch, const Engine::Action& abort, std::string_view placement) {
                    videos.push_back({watch, abort, std::string(placement)});
                });
        WaitForMenu();
    }

    void Relaunch() {
        // The save has to come before the restart, which starts the game again from what is in the
        // file.
        Raise("Save#Save");
        world.Restart();
        Launch();
    }

    // To be called after `Launch`, which would switch both controllers off again, and once more
    // after each relaunch. Dropping the subscription first keeps a request from being answered
    // twice.
    void UseRealAds() {
        _videoRequests = {};
        Engine::Ref<Engine::SceneObject> publisher = Object("Publisher");
        publisher->GetComponent<Game::AdsRewardedController>()->SetEnabled(true);
        publisher->GetComponent<Tarnholt::Managers::InterstitialAdController>()->SetEnabled(true);
    }

    /// The text of an asset's own file, whatever has been defined in its place.
    static std::string Shipped(const std::string& path) {
        return Engine::Slot<Engine::Files>()
            .Read(Engine::Slot<Engine::AssetLibrary>().Folder() / (path + ".json"), kAnyFileSize)
            .value();
    }

    template <class T>
    static typename T::Event& Channel(const std::string& name) {
        // The part of the name before the # is the file and the part after it is the asset inside:
        // "Level#Fade" is `Fade` in `channels/Level`. `T` has to be the type of that channel.
        return Engine::LoadAsset<T>("channels/" + name)->onEventRaised;
    }
    static void Raise(const std::string& name) { Channel<Game::Channels::VoidEventChannelSO>(name).Raise(); }

    template <class T>
    static Engine::Ref<T> Find() {
        return Engine::Slot<Engine::Scenes>().FindFirst<T>();
    }
    /// By a path whose first name may be anywhere.
    static Engine::Ref<Engine::SceneObject> Object(std::string_view path) {
        // Only active roots are searched, in their order, and the first match wins. The result is
        // empty when nothing matches, which `Shown` allows for and `TextOf` does not.
        for (Engine::SceneObject* root : Engine::Slot<Engine::Scenes>().ActiveRoots()) {
            if (root->Name() == path) return root;
            if (const auto found = root->Find(path)) return found;
        }
        return {};
    }
    static std::string TextOf(std::string_view path) { return Object(path)->GetComponent<Engine::Text>()->GetText(); }
    static bool Shown(std::string_view path) { return Object(path) && Object(path)->IsActive(); }
    // An object can be active and still be covered by another one, so being shown is not enough:
    // there must also be a point where a touch would reach it.
    static bool CanTap(std::string_view path) {
        return Shown(path) && Engine::Slot<Engine::Interface>().TouchPointOf(*Object(path));
    }

    void WaitFor(std::string_view path) {
        ASSERT_TRUE(world.RunUntil([path] { return CanTap(path); }, 20)) << path << " never came within reach";
    }
    void WaitForMenu() {
        // Either button will do, because the upgrade tutorial leaves only its own button within
        // reach.
        ASSERT_TRUE(world.RunUntil([] { return CanTap("TapToPlayButton") || CanTap("MenuUpgradeButton"); }, 20));
    }
    /// Waits for it, and taps it so many times in a row, whatever comes to lie there.
    void Tap(std::string_view path, int times = 1) {
        WaitFor(path);
        // The point is taken once, before the first tap. Later taps hit the same place even if the
        // button has moved or gone, as those of an impatient player would.
        const Engine::Vec2 point = Engine::Slot<Engine::Interface>().TouchPointOf(*Object(path)).value();
        for (int tap = 0; tap < times; ++tap) {
            Engine::Slot<Engine::Input>().Tap(point);
            world.Step(2);
        }
    }

    /// Up to the win screen, with its buttons in place.
    void Win() {
        // Begins at the menu, since the level has to be started before it can be completed. The
        // run afterwards gives the win screen time to bring in its buttons.
        Tap("TapToPlayButton");
        Raise("Level#StartCompleteFlow");
        world.Run(1.6);
    }
    /// Jumps to a level, and shows its menu.
    void GoToLevel(int index) {
        // The controller takes a difference, not a target: from level 3 to level 1 it is given -2.
        Find<Game::LevelController>()->ChangeLevelIndex(index - LevelIndex());
        Find<Game::LevelController>()->LoadLevel();
        world.Run(1);
    }

    static int LevelIndex() { return Find<Game::LevelController>()->LevelIndex(); }
    static int Cash() { return Channel<Game::Channels::IntReturnEventChannelSO>("Wallet#CashRequest").Raise(); }
    // A negative amount takes cash away, without the check that a payment goes through.
    static void AddCash(int amount) {
        Channel<Game::Channels::CurrencyValueEventChannelSO>("Wallet#Add")
            .Raise(Engine::LoadAsset<Tarnholt::Currency::CurrencyTypeSO>("armory/Cash"), amount);
    }
    static Gun GunNamed(const std::string& name) { return Engine::LoadAsset<Game::WeaponTypeSO>("armory/" + name); }
    static std::string MainGun() {
        return std::string(
            Channel<Game::Channels::WeaponTypeReturnEventChannelSO>("Player#MainWeaponRequest").Raise()->Name());
    }
    // Refers to the controller's own record rather than a copy, so a change made through it
    // changes the game's state.
    static Game::WeaponUpgrade& Record(const std::string& gun) {
        return *Find<Game::WeaponUpgradeController>()->GetWeaponUpgrade(GunNamed(gun));
    }
    /// Announces a purchase or an upgrade, without a payment.
    static void Announce(const std::string& channel, const std::string& gun, int times = 1) {
        for (int time = 0; time < times; ++time) {
            Channel<Game::Channels::WeaponTypeEventChannelSO>("Armory#" + channel)
                .Raise(GunNamed(gun), false, false, false, "");
        }
    }
    static float Damage() {
        return Channel<Game::Channels::PlayerStatSummaryReturnEventChannelSO>("Player#StatSummaryRequest")
            .Raise()
            ->damageStat->TotalValue();
    }
    /// What the gun's table says.
    static float DamageAt(const std::string& gun, int level) {
        // Level -1 stands for a gun that is owned but not upgraded. The first stat of the level is
        // taken, so the damage has to come first in the gun's table.
        return Engine::LoadAsset<Game::WeaponBaseStatContainer>("armory/tables/" + gun + "#Stats")
            ->GetBaseStatsByLevel(level)
            ->baseStats.front()
            .value;
    }
    static int UpgradePrice(const std::string& gun) {
        return Channel<Game::Channels::PricingDataReturnWeaponTypeEventChanelSO>("Armory#UpgradePriceRequest")
            .Raise(GunNamed(gun))
            ->price;
    }

    /// The parameters of each such event that has reached Firebase in this launch, as JSON.
    static std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> found;
        for (const Engine::ValueMap& call : FrameworkWorld::Calls("firebaseAnalytics", "LogEvent")) {
            if (call.At("name") != Engine::Value(name)) continue;
            // An event without parameters still adds an empty text, so the size of the list
            // remains the number of events.
            found.push_back(call.Has("parameters") ? Engine::ToText(call.At("parameters")) : "");
        }
        return found;
    }

    // Declared before the videos and the subscription, and therefore destroyed after them: the
    // connection is released while the world still exists.
    FrameworkWorld world{[](Engine::Registry& registry) {
        QuorvaneGames::RegisterServices(registry);
        QuorvaneGames::RegisterAds(registry);
        Game::RegisterLevel(registry);
        Game::RegisterProgression(registry);
        // This is a reference into a shared instance, so the three assignments below change the
        // boot chain itself.
        auto& bootChain = QuorvaneGames::UpperFloors::Instance().Connected().chainModules;
        bootChain.inventory = QuorvaneGames::ChainModule::Of<QuorvaneGames::CofferlyModule::Cofferly>();
        bootChain.analytics = QuorvaneGames::ChainModule::Of<QuorvaneGames::OssowayModule::Ossoway>();
        bootChain.advertising = QuorvaneGames::ChainModule::Of<QuorvaneGames::LumoraModule::Lumora>();
        // The boot scene keeps its shipped text, so the start-up is the real one. The gameplay
        // scene is cut down to the display, and the level list names a single empty level.
        World::Define("scenes/Boot", Shipped("scenes/Boot"));
        World::Define("scenes/Gameplay", R"({"objects": [{"template": "screens/Display"}]})");
        World::Define("levels/Order", R"({"type": "LevelOrderData", "_levelOrderConfig": "Config/LevelOrderConfig",
                                          "_developmentLevelChannels": [{"_level": "levels/Empty"}]})");
        World::Define("levels/Empty", "{}");
    }};
    // Neither `Launch` nor `Relaunch` clears this, so requests from an earlier launch stay at the
    // front.
    std::vector<Video> videos;

private:
    Engine::Subscription _videoRequests;
};

}  // namespace Testing
