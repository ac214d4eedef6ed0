#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game {

class DynamicCrosshair;
class PlayerHealth;

/// The root of a level, as the things that stand in it see it. The level manager is the one of every level.
class Level : public Engine::Component {
public:
    /// Turns the player at once towards the look-at point of the current stage, and gives the player's yaw.
    virtual float PlayerLookPoint(bool alsoLookWithCamRotation) const = 0;

    /// From the player's tap until the last stage is cleared.
    bool levelStart = false;
};

/// What keeps the player's level index, which counts from 0. The level controller is the one.
class LevelIndexKeeper {
public:
    virtual ~LevelIndexKeeper() = default;

    virtual int LevelIndex() const = 0;
};

/// Frees an object from its parent but leaves it in its level, so that it goes when the level does.
void DetachWithinLevel(Engine::SceneObject& object);

/// The level being played, as the player rig, the zombies and the gun see it. The game manager is the one.
class LevelRun : public Engine::Component {
public:
    /// Real time from a stage's last kill to the call of the next stage, and again from there to the first step.
    static constexpr float kStagePauseSeconds = 0.75F;

    /// The level that it last initialised is still the one that stands in the scene.
    virtual bool HasLevel() const = 0;
    /// Whether that level is this one.
    virtual bool IsRunning(const Engine::Ref<Level>& level) const = 0;
    /// The player has arrived and is being turned towards the stage's look-at point.
    virtual bool AvailableToLook() const = 0;
    virtual Engine::Ref<class PlayerHealth> PlayerHealth() const = 0;
    virtual Engine::Ref<class DynamicCrosshair> DynamicCrosshair() const = 0;

    float walkSpeed = 0;
    float runSpeed = 0;
    /// The zombies of each stage that are still to be killed, whether they have appeared yet or not.
    std::vector<int> killCountForNextStage;
    /// The player is being carried to a stage point.
    bool isMoving = false;
    /// From a level's start until it is won.
    bool levelLoad = false;
};

}  // namespace Game
