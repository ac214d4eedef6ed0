#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/playtest/Sight.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace Game {
class Zombie;
}

namespace App::Playtest {

/// Plays the game as a person would: it looks at the scene but acts only by touches, after a reaction time and with
/// an aim that errs, drawn from its own seeded numbers. It answers prompts, fights, claims, watches videos, upgrades,
/// buys guns and retries. Like a person, it stops asking for videos that no ad comes for, and leaves a test device's
/// debug panel alone.
class Player {
public:
    /// A player who does not spend buys and upgrades nothing but what the tutorial makes it.
    Player(std::uint64_t seed, bool online, bool spends = true);

    /// Reads the scene and feeds this frame's touches. `now` is the monotonic clock, in seconds.
    void Act(double now);
    /// From now on it leaves the next level's tap alone.
    void StopBeforeNextLevel() { _stopBeforeNextLevel = true; }

    /// The next level waits for a tap that it will not give.
    bool WaitsAtNextLevel() const { return _stopBeforeNextLevel && _sight.Reachable(kTapToPlay) != nullptr; }
    /// In this frame it was fighting: a level was on, the player alive and no prompt in the way.
    bool Fighting() const { return _fighting; }
    /// What it is doing or waiting for, for a report of where it stuck.
    std::string Doing() const;
    const Sight& Seen() const { return _sight; }
    /// What it tapped in this frame's `Act`, if anything.
    const SeenButton* JustTapped() const { return _justTapped; }
    /// A banner, or a button that a player who just wants to play never taps.
    static bool IsAside(const SeenButton& seen);

    static constexpr std::string_view kTapToPlay = "TapToPlayButton";

private:
    /// What it means to tap next, once its reaction time has passed.
    struct Intent {
        std::string name;
        double due = 0;
    };
    enum class ArmoryStep { Select, Look, Equip, Upgrade, Close };
    struct ArmoryVisit {
        int card = 0;
        ArmoryStep step = ArmoryStep::Select;
        int scrolls = 0;
        int upgrades = 0;
        bool triedVideo = false;
    };
    struct MenuVisit {
        bool armoryVisited = false;
        int upgrades = 0;
        bool triedVideo = false;
    };

    void Answer(double now);
    /// The name of the button to tap now, or empty to wait.
    std::string Choose();
    std::string ChooseOnAd() const;
    std::string ChooseInMenu() const;
    std::string ChooseInArmory();
    /// Online, and no video that it asked for since the last level began went unserved.
    bool MayAskForVideo() const;
    void Tapped(const std::string& name);
    std::vector<const SeenButton*> Cards() const;

    void Fight(double now);
    Engine::Ref<Game::Zombie> PickTarget() const;
    void Press(double now);
    void Release(double now);
    /// A uniform draw; what a person decides.
    bool Chance(float probability) { return _random.Unit() < probability; }

    Engine::Random _random;
    bool _online;
    bool _spends;
    bool _stopBeforeNextLevel = false;
    Sight _sight;
    std::string _screen;
    /// Drawn once for each screen, so that one screen gets one decision.
    float _whim = 0;
    std::optional<Intent> _intent;
    const SeenButton* _justTapped = nullptr;
    double _settledAt = 0;
    MenuVisit _menu;
    ArmoryVisit _armory;
    double _now = 0;
    /// When it tapped for a video whose ad has not come yet.
    std::optional<double> _videoAskedAt;
    /// A video that it asked for never came: it asks for none until an ad shows or the next level begins.
    bool _videosRefused = false;
    /// It has given the rating prompt that is open its stars.
    bool _voted = false;

    bool _fighting = false;
    std::optional<Engine::Vec2> _finger;
    Engine::Vec2 _pressedAt{};
    double _mayPressAt = 0;
    Engine::Ref<Game::Zombie> _target;
    double _aimFrom = 0;
    Engine::Vec2 _aimError{};
    double _nextTremor = 0;
    std::string _doing = "the game to start";
};

}  // namespace App::Playtest
