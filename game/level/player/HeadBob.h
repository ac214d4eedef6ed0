#pragma once

#include "engine/scene/Component.h"

namespace Game {

class LevelRun;

/// Swings the head in a figure of eight while the player walks.
class HeadBob : public Engine::Component {
public:
    static void Describe(Engine::Fields<HeadBob>& fields);

    void SetHeadBob();
    /// From the rest position, after so many seconds of walking.
    Engine::Vec3 SetOffSet(float time) const;

private:
    void OnStart() override;
    void OnUpdate() override { SetHeadBob(); }

    Engine::Ref<Engine::SceneObject> _head;
    Engine::Ref<Engine::SceneObject> _headParent;
    float _bobFreq = 0;
    float _horizontalMagnitude = 0;
    float _verticalMagnitude = 0;
    float _lerpSpeed = 0;
    float _walkingTime = 0;
    Engine::Ref<LevelRun> _gameManager;
};

}  // namespace Game
