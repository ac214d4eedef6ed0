#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "game/level/loop/GameManager.h"
#include "game/level/zombies/Zombie.h"
#include "game/shared/Tags.h"
#include "tests/support/World.h"

namespace Testing {

/// Plays the shipped game by touch, as a person at the screen would.
class Fighter {
public:
    explicit Fighter(World& world) : _world(world) {}

    /// Where a finger can reach the button of that name, if it can now.
    static std::optional<Engine::Vec2> TouchPointOf(std::string_view name) {
        for (const auto& button : Engine::Slot<Engine::Scenes>().FindAll<Engine::Button>()) {
            if (button->Owner().Name() != name || !button->Interactable()) continue;
            if (const auto point = Engine::Slot<Engine::Interface>().TouchPointOf(button->Owner())) return point;
        }
        return std::nullopt;
    }
    static bool CanTap(std::string_view name) { return TouchPointOf(name).has_value(); }

    /// Waits until a finger can reach the button, and taps it.
    bool TapWhenOffered(std::string_view name, double limitSeconds = 60) {
        return _world.RunUntil(
            [&] {
                const auto point = TouchPointOf(name);
                if (point) Engine::Slot<Engine::Input>().Tap(*point);
                return point.has_value();
            },
            limitSeconds);
    }

    /// From the tap on "play" on, holds fire and drags the aim to the nearest living zombie until the level is over.
    /// False when it is not over in that time.
    bool FightToTheEnd(double limitSeconds = 120) {
        if (!TapWhenOffered("TapToPlayButton")) return false;
        _world.Step(3);
        const auto game = Game::Tags::Find<Game::GameManager>(Game::Tags::kGameController);
        Engine::Vec2 finger = kScreenCentre;
        auto& input = Engine::Slot<Engine::Input>();
        input.PressFinger(finger);
        const bool over = _world.RunUntil(
            [&] {
                for (const auto& zombie : Engine::Slot<Engine::Scenes>().FindAll<Game::Zombie>()) {
                    if (!zombie->isAlive) continue;
                    const Engine::Vec2 offset = Engine::Vec2(Engine::Camera::Main()->WorldToScreenPoint(
                                                    zombie->Owner().Position() + Engine::kUp * 1.2F)) -
                                                kScreenCentre;
                    // Back to the middle before it strays onto a button.
                    if (glm::distance(finger, kScreenCentre) > kReach) {
                        input.ReleaseFinger();
                        input.PressFinger(finger = kScreenCentre);
                    } else {
                        input.MoveFinger(finger += glm::clamp(offset, -kStep, kStep));
                    }
                    break;
                }
                return !game || !game->levelLoad;
            },
            limitSeconds);
        input.ReleaseFinger();
        return over;
    }

private:
    static constexpr Engine::Vec2 kScreenCentre{270, 480};
    static constexpr float kReach = 180;
    /// The most that the finger moves in a frame.
    static constexpr float kStep = 30;

    World& _world;
};

}  // namespace Testing
