/*
 * Plays the game from what the screen shows: it taps buttons after a reaction time and drags a
 * thumb to aim at zombies. Each Act either fights or answers the interface, and a prompt comes
 * before a fight. Answer asks Choose for a button's name, waits until the tap is due, taps, and
 * gives the name to Tapped, which records what later choices depend on. Fight picks a target and
 * steers the held finger between Press and Release. Choices by chance hang on _whim, which is
 * redrawn when the screen changes.
 */
#include "app/playtest/Player.h"

#include <fmt/format.h>

#include <array>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "game/level/gun/WeaponManager.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/loop/GameManager.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/run/GameFlowStatusManager.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/Zombie.h"
#include "game/shared/Tags.h"

namespace App::Playtest {

using namespace Engine;

namespace {

/// Seconds from seeing a button to tapping it.
constexpr float kButtonReaction[] = {0.35F, 0.8F};
/// Seconds after a tap before the next look at the interface, while it answers.
constexpr double kSettleSeconds = 0.25;
/// Seconds from a new target to the first move towards it.
constexpr float kTargetReaction[] = {0.18F, 0.4F};
/// Seconds between lifting the thumb and putting it down again.
constexpr float kRepress[] = {0.1F, 0.3F};
/// Seconds between small changes of the aim's error.
constexpr float kTremor[] = {0.2F, 0.5F};

// Shares of the screen's height.
constexpr float kAimError = 0.02F;
constexpr float kTremorError = 0.006F;
constexpr float kLongestFingerStep = 0.04F;
/// A thumb that has wandered this far is lifted and put back near the middle.
constexpr float kLongestDrag = 0.2F;
/// Of the remaining distance to the target, what one frame's drag covers.
constexpr float kAimGain = 0.35F;

constexpr float kClaimByVideo = 0.5F;
constexpr float kNewGunByVideo = 0.5F;
constexpr float kUpgradeByVideo = 0.3F;
constexpr float kBuyByVideo = 0.25F;
constexpr float kRateTheGame = 0.3F;
constexpr float kTapAStar = 0.6F;
constexpr int kUpgradesPerVisit = 10;
constexpr int kScrollsPerCard = 6;
/// A zombie behind the player counts as so many metres further away.
constexpr float kBehindPenalty = 100;

constexpr std::string_view kAdClose = "Ad Close Button";
// Tried in this order, so the first one that is reachable gets the tap.
constexpr std::array kDismissals = {
    std::string_view("OkButton"),
    std::string_view("Review Close Button"),
    std::string_view("Policy Close Button"),
    std::string_view("Skip Update Button"),
    std::string_view("SettingsResumeButton"),
    std::string_view("SettingsDoneButton"),
};
/// What a player who just wants to play never taps.
constexpr std::array kLeftAlone = {
    std::string_view("SettingsButton"),  std::string_view("SoundButton"),  std::string_view("MusicButton"),
    std::string_view("VibrationButton"), std::string_view("Never Button"), std::string_view("Update Button"),
};

/// Ads that stand beside the game, which a player ignores.
constexpr std::array kAdsBeside = {std::string_view("Banner Ad"), std::string_view("Mrec Ad")};
/// On a test device: left alone, but closed when it is open.
constexpr std::string_view kDebugPanel = "Debug Panel";
constexpr std::string_view kDebugPanelClose = "CloseButton";
/// Seconds that it waits for the ad of a video that it asked for.
constexpr double kVideoPatience = 5;

bool IsVideo(std::string_view button) {
    return button.find("Video") != std::string_view::npos;
}

float Draw(Random& random, const float (&range)[2]) {
    return random.Range(range[0], range[1]);
}

/// Roughly normal, with a deviation of one.
Vec2 Scatter(Random& random) {
    // Each uniform draw from -1 to 1 has a variance of 1/3, so the sum of three has a variance of
    // one and stays within -3 to 3.
    const auto one = [&] { return random.Range(-1.0F, 1.0F) + random.Range(-1.0F, 1.0F) + random.Range(-1.0F, 1.0F); };
    return Vec2(one(), one());
}

/// The middle of its limbs, or about its chest when it has none.
Vec3 AimPoint(const Game::Zombie& zombie) {
    const auto limbs = zombie.Owner().GetComponentsInChildren<Game::Limb>();
    // Returning here also keeps the division below from a count of zero.
    if (limbs.empty()) return zombie.Owner().Position() + kUp * 1.2F;
    Vec3 sum{};
    for (const auto& limb : limbs) sum += limb->Owner().Position();
    return sum / static_cast<float>(limbs.size());
}

// A missing game, level or health object counts as no fight, and those tests stand first because
// the later ones dereference the objects.
bool IsFightOn() {
    const auto game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
    const auto level = Game::Tags::Find<Game::LevelManager>(Game::Tags::kLevelManager);
    if (!game || !level || !game->levelLoad || !game->HasLevel() || !level->levelStart || game->isMoving) return false;
    const auto health = game->PlayerHealth();
    return health && health->IsPlayerAlive() && Game::GameFlowStatusManager::IsPlaying() &&
           !Slot<Application>().IsPaused();
}

}  // namespace

Player::Player(std::uint64_t seed, bool online, bool spends) : _random(seed), _online(online), _spends(spends) {}

// Act uses this to keep a banner or a settings button from interrupting a fight, and Choose uses
// it to pass over such buttons in its last resort.
bool Player::IsAside(const SeenButton& seen) {
    return std::ranges::find(kLeftAlone, seen.name) != kLeftAlone.end() ||
           std::ranges::find(kAdsBeside, seen.screen) != kAdsBeside.end() ||
           (seen.screen == kDebugPanel && seen.name != kDebugPanelClose);
}

void Player::Act(double now) {
    _now = now;
    // Points at a button of the previous look, so it is cleared before the sight is refreshed.
    _justTapped = nullptr;
    _sight.Look();
    if (_sight.Summary() != _screen) {
        _screen = _sight.Summary();
        // One draw serves the whole stay on a screen. If it were redrawn at each look, the choice
        // could flicker and the reaction time would keep starting over.
        _whim = _random.Unit();
        _intent.reset();
    }
    const bool prompted = std::ranges::any_of(_sight.Offered(), [](const SeenButton* seen) { return !IsAside(*seen); });
    _fighting = !prompted && IsFightOn();
    if (_fighting) return Fight(now);
    if (_finger) Release(now);
    // With the target forgotten, even the same zombie counts as new when the fight resumes, and
    // gets a fresh reaction time and aim error.
    _target = {};
    Answer(now);
}

std::string Player::Doing() const {
    return _doing;
}

void Player::Answer(double now) {
    if (now < _settledAt) return;
    const std::string choice = Choose();
    if (choice.empty()) {
        _intent.reset();
        return;
    }
    _doing = fmt::format("a tap on {}", choice);
    // A changed choice starts a new reaction time and a repeated one keeps its own: first chosen
    // at 10.0 with a draw of 0.5, a button is tapped at the first look from 10.5 on.
    if (!_intent || _intent->name != choice) _intent = Intent{choice, now + Draw(_random, kButtonReaction)};
    if (now < _intent->due) return;
    const SeenButton* seen = _sight.Reachable(choice);
    _intent.reset();
    // A choice that cannot be reached is dropped without a tap, and the next Act chooses again.
    if (!seen) return;
    Slot<Input>().Tap(*seen->point);
    _justTapped = seen;
    Tapped(choice);
    _settledAt = now + kSettleSeconds;
}

std::string Player::Choose() {
    const auto offered = [&](std::string_view name) { return _sight.Reachable(name) != nullptr; };
    // With both buttons offered and a chance of 0.5, a whim of 0.3 takes the video, provided that
    // videos may be asked for, and 0.7 takes the plain one. A video offered alone is taken
    // whatever the whim.
    const auto eitherOf = [&](std::string_view video, std::string_view plain, float chance) -> std::string {
        if (offered(video) && (!offered(plain) || (MayAskForVideo() && _whim < chance))) return std::string(video);
        return std::string(plain);
    };

    // An ad on screen ends the wait for a requested video, and shows that videos can be asked for
    // again.
    if (offered(kAdClose)) {
        _videoAskedAt.reset();
        _videosRefused = false;
        return ChooseOnAd();
    }
    for (const std::string_view name : kDismissals) {
        if (offered(name)) return std::string(name);
    }
    // Stands below the dismissals, so that a prompt which opens during the wait still gets closed.
    if (_videoAskedAt) {
        // No ad has come for the video that it asked for: it waits a moment, then plays on without videos.
        if (_now < *_videoAskedAt + kVideoPatience) {
            _doing = "the video that it asked for";
            return {};
        }
        _videoAskedAt.reset();
        _videosRefused = true;
    }
    if (offered("Later Button")) return _whim < kRateTheGame && offered("Rate Button") ? "Rate Button" : "Later Button";
    if (offered("RatingCloseButton")) {
        // A vote of few stars leaves the prompt open, with thanks: then it is closed.
        const std::string star = fmt::format("RatingStar{}Button", 3 + static_cast<int>(_whim * 100) % 3);
        // The whim picks star 3, 4 or 5: 0.5 becomes 50, 50 % 3 is 2, and 3 + 2 gives five stars.
        // Since the whim holds while the screen does, repeated looks name the same star.
        return !_voted && _whim < kTapAStar && offered(star) ? star : "RatingCloseButton";
    }
    // Reached when neither rating prompt is offered, so that the next one can get a vote of its
    // own.
    _voted = false;
    if (offered("RetryButton")) return "RetryButton";
    if (offered("ClaimButton") || offered("ClaimVideoButton"))
        return eitherOf("ClaimVideoButton", "ClaimButton", kClaimByVideo);
    if (offered("NewGunSkipButton") || offered("NewGunVideoButton"))
        return _spends ? eitherOf("NewGunVideoButton", "NewGunSkipButton", kNewGunByVideo) : "NewGunSkipButton";
    if (offered("ArmoryCloseButton")) return _spends ? ChooseInArmory() : "ArmoryCloseButton";
    if (offered(kTapToPlay)) {
        _doing = "the next level";
        return ChooseInMenu();
    }
    for (const SeenButton* seen : _sight.Offered()) {
        if (!IsAside(*seen)) return seen->name;
    }
    _doing = "a prompt or a fight";
    return {};
}

std::string Player::ChooseOnAd() const {
    // Relies on the caller having found the close button reachable, as the pointer is not tested.
    const SeenButton& close = *_sight.Reachable(kAdClose);
    const Ref<SceneObject> ad = close.button->Owner().Parent();
    // A rewarded video pays only when it has run to its end.
    if (ad && ad->Name().find("Rewarded") != std::string::npos && !ShowsActive(*ad, "Finished")) return {};
    return std::string(kAdClose);
}

std::string Player::ChooseInMenu() const {
    // An empty choice makes Answer wait, which keeps the player standing in the menu.
    if (_stopBeforeNextLevel) return {};
    if (!_spends) return std::string(kTapToPlay);
    const auto offered = [&](std::string_view name) { return _sight.Reachable(name) != nullptr; };
    // The order is the plan for the menu: the armory once, up to ten upgrades, one try at an
    // upgrade by video, then play. Tapped keeps the counts in _menu and clears them on the tap
    // that starts the level.
    if (!_menu.armoryVisited && offered("ArmoryButton")) return "ArmoryButton";
    if (_menu.upgrades < kUpgradesPerVisit && offered("MenuUpgradeButton")) return "MenuUpgradeButton";
    if (MayAskForVideo() && !_menu.triedVideo && _whim < kUpgradeByVideo && offered("MenuUpgradeVideoButton"))
        return "MenuUpgradeVideoButton";
    return std::string(kTapToPlay);
}

// Cards without a point stay in the list, so that visit.card goes on meaning the same gun while
// the row scrolls.
std::vector<const SeenButton*> Player::Cards() const {
    std::vector<const SeenButton*> cards;
    for (const SeenButton& seen : _sight.All()) {
        if (seen.screen == "Armory" && seen.name.ends_with("Card")) cards.push_back(&seen);
    }
    // The catalogue goes from the weakest gun to the strongest.
    std::ranges::reverse(cards);
    return cards;
}

// A state machine kept in _armory across looks. The loop runs through steps that need no tap and
// returns at the first that does; Tapped then moves the step on. A gun bought on the way goes
// Select, Look, Equip, Upgrade, Close. The loop ends because each pass without a return moves on
// to a later step or a later card, and Close returns.
std::string Player::ChooseInArmory() {
    const auto offered = [&](std::string_view name) { return _sight.Reachable(name) != nullptr; };
    const std::vector<const SeenButton*> cards = Cards();
    ArmoryVisit& visit = _armory;
    for (;;) {
        switch (visit.step) {
            case ArmoryStep::Select: {
                if (visit.card >= static_cast<int>(cards.size())) {
                    visit.step = ArmoryStep::Close;
                    break;
                }
                const SeenButton& card = *cards[visit.card];
                _doing = fmt::format("a look at {}", card.name);
                if (card.point) return card.name;
                // Scrolls towards the side where the card lies: on a screen 540 wide, a card at x
                // = 600 is right of 270 and calls for the next button. After six scrolls, or
                // without a button to scroll by, the card is skipped.
                const bool right = card.button->Owner().Position().x > Slot<Screen>().Size().x / 2;
                const std::string_view scroll = right ? "ArmoryNextButton" : "ArmoryPreviousButton";
                if (visit.scrolls < kScrollsPerCard && offered(scroll)) return std::string(scroll);
                ++visit.card;
                visit.scrolls = 0;
                break;
            }
            case ArmoryStep::Look: {
                if (offered("ArmoryBuyButton")) return "ArmoryBuyButton";
                if (MayAskForVideo() && !visit.triedVideo && _whim < kBuyByVideo && offered("ArmoryBuyVideoButton"))
                    return "ArmoryBuyVideoButton";
                const SeenButton* close = _sight.Reachable("ArmoryCloseButton");
                const Ref<SceneObject> panel = close ? close->button->Owner().Parent() : Ref<SceneObject>();
                // An upgrade on offer or an active "Maximum" is the sign that the gun is owned,
                // and the visit then settles on it and looks at no weaker one.
                if (offered("ArmoryUpgradeButton") || offered("ArmoryUpgradeVideoButton") ||
                    (panel && ShowsActive(*panel, "Maximum"))) {
                    // Tapping the card of a gun that is owned has equipped it.
                    visit.step = ArmoryStep::Upgrade;
                    break;
                }
                // A gun on sale is had for a video alone: no sum of currency buys it, so none is kept back for it.
                ++visit.card;
                visit.scrolls = 0;
                visit.step = ArmoryStep::Select;
                break;
            }
            case ArmoryStep::Equip:
                // After a purchase the card is tapped once more. If it has no point, the visit
                // goes on to the upgrades without that tap.
                if (visit.card < static_cast<int>(cards.size()) && cards[visit.card]->point)
                    return cards[visit.card]->name;
                visit.step = ArmoryStep::Upgrade;
                break;
            case ArmoryStep::Upgrade:
                _doing = "an upgrade";
                if (visit.upgrades < kUpgradesPerVisit && offered("ArmoryUpgradeButton")) return "ArmoryUpgradeButton";
                // The flag is shared with buying, so one visit taps at most one video button.
                if (MayAskForVideo() && !visit.triedVideo && _whim < kUpgradeByVideo &&
                    offered("ArmoryUpgradeVideoButton"))
                    return "ArmoryUpgradeVideoButton";
                visit.step = ArmoryStep::Close;
                break;
            case ArmoryStep::Close: _doing = "the armory to close"; return "ArmoryCloseButton";
        }
    }
}

bool Player::MayAskForVideo() const {
    return _online && !_videosRefused;
}

void Player::Tapped(const std::string& name) {
    if (IsVideo(name)) _videoAskedAt = _now;
    if (name == kTapToPlay) _videosRefused = false;
    ArmoryVisit& visit = _armory;
    if (name == "ArmoryButton") {
        _menu.armoryVisited = true;
        visit = {};
    } else if (name == "MenuUpgradeButton") {
        ++_menu.upgrades;
    } else if (name == "MenuUpgradeVideoButton") {
        _menu.triedVideo = true;
    } else if (name == kTapToPlay) {
        _menu = {};
    } else if (name.ends_with("Card")) {
        // From Select, the tap opened a gun to look at; the other step that taps a card is Equip,
        // and upgrades follow it.
        visit.step = visit.step == ArmoryStep::Select ? ArmoryStep::Look : ArmoryStep::Upgrade;
    } else if (name == "ArmoryBuyButton" || name == "ArmoryBuyVideoButton") {
        visit.triedVideo = visit.triedVideo || name == "ArmoryBuyVideoButton";
        visit.step = ArmoryStep::Equip;
    } else if (name == "ArmoryUpgradeButton") {
        ++visit.upgrades;
    } else if (name == "ArmoryUpgradeVideoButton") {
        visit.triedVideo = true;
    } else if (name == "ArmoryNextButton" || name == "ArmoryPreviousButton") {
        ++visit.scrolls;
    } else if (name.starts_with("RatingStar")) {
        _voted = true;
    }
}

void Player::Fight(double now) {
    _doing = "zombies to shoot";
    const auto weapon = Game::WeaponManager::Instance();
    if (weapon && (weapon->reload || weapon->currentAmmo < 1)) {
        // Holding on would only keep the gun from reloading.
        if (_finger) Release(now);
        _doing = "the gun to reload";
        return;
    }
    const float height = Slot<Screen>().Size().y;
    const Ref<Game::Zombie> target = PickTarget();
    if (target != _target) {
        // Also runs when the target becomes null, so the next zombie found counts as a change and
        // gets its own reaction time.
        _target = target;
        _aimFrom = now + Draw(_random, kTargetReaction);
        _aimError = Scatter(_random) * (kAimError * height);
    }
    if (!_finger) {
        // The thumb goes down with or without a target; steering waits for one below.
        if (now >= _mayPressAt) Press(now);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!target || !camera || now < _aimFrom) return;

    if (now >= _nextTremor) {
        // Old error fades while new tremor is added. On a screen 960 high the first error has a
        // deviation of 19.2 pixels and each tremor 5.76, so it settles towards 5.76 / 0.8 = 7.2
        // pixels and the aim improves without becoming perfect.
        _aimError = _aimError * 0.6F + Scatter(_random) * (kTremorError * height);
        _nextTremor = now + Draw(_random, kTremor);
    }
    const Vec2 centre = Slot<Screen>().Size() / 2.0F;
    const Vec3 seen = camera->WorldToScreenPoint(AimPoint(*target));
    // Behind the camera a point projects mirrored: turn towards the side it is not drawn on.
    const Vec2 error = seen.z > 0 ? Vec2(seen) + _aimError - centre : Vec2(seen.x < centre.x ? height : -height, 0);
    // On a screen 960 high the cap is 38.4 pixels per axis. An error of 50 moves the finger 17.5,
    // while a target behind gives 960 * 0.35 = 336, which is cut to 38.4: a steady turn at full
    // speed.
    const float longest = kLongestFingerStep * height;
    *_finger += glm::clamp(error * kAimGain, Vec2(-longest), Vec2(longest));
    Slot<Input>().MoveFinger(*_finger);
    if (glm::distance(*_finger, _pressedAt) > kLongestDrag * height) Release(now);
}

Ref<Game::Zombie> Player::PickTarget() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    Ref<Game::Zombie> best;
    float bestScore = 0;
    for (const Ref<Game::Zombie>& zombie : Slot<Scenes>().FindAll<Game::Zombie>()) {
        if (!zombie->isAlive || !zombie->Owner().IsActive()) continue;
        const Vec3 point = AimPoint(*zombie);
        // The nearest wins, with those in front preferred: a zombie 5 metres behind scores 105 and
        // loses to one 40 metres ahead.
        const float score = glm::distance(point, camera->Owner().Position()) +
                            (camera->WorldToScreenPoint(point).z > 0 ? 0 : kBehindPenalty);
        if (!best || score < bestScore) {
            best = zombie;
            bestScore = score;
        }
    }
    return best;
}

void Player::Press(double now) {
    const Vec2 size = Slot<Screen>().Size();
    constexpr int kTries = 8;
    Vec2 point{};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Between 0.38 and 0.62 of the width and 0.35 and 0.5 of the height. If all eight tries
        // land on the interface, the last point is pressed anyway.
        point = size * Vec2(0.5F + _random.Range(-0.12F, 0.12F), 0.45F + _random.Range(-0.1F, 0.05F));
        if (!Slot<Interface>().IsOver(point)) break;
    }
    Slot<Input>().PressFinger(point);
    _finger = point;
    _pressedAt = point;
    // Makes the tremor due at once, so a new press starts with a changed aim error.
    _nextTremor = now;
}

void Player::Release(double now) {
    Slot<Input>().ReleaseFinger();
    _finger.reset();
    // Fight holds back the next press until this time, which gives the thumb a pause of 0.1 to 0.3
    // seconds off the screen.
    _mayPressAt = now + Draw(_random, kRepress);
}

}  // namespace App::Playtest
