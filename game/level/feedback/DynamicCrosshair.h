#pragma once

#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"

namespace Engine {
class AnchoredRect;
}

namespace Game {

/// The crosshair: widens while the gun fires, and flashes a marker for a hit and another for a kill.
class DynamicCrosshair : public Engine::Component {
public:
    static void Describe(Engine::Fields<DynamicCrosshair>& fields);

    /// Follows the gun for one frame.
    void Inputs();
    void KillMarker();
    Engine::Routine ActiveHitMarker() const;
    Engine::Routine ActiveKillMarker() const;

    void SetSize() const;
    // Each is one frame's step towards that size.
    void SetMaximum() { ResizeTowards(_maxSize); }
    void SetMinimum() { ResizeTowards(_minSize); }
    void SetActive() const;
    void SetDeactive() const;

private:
    void OnUpdate() override { Inputs(); }
    void ResizeTowards(float size);

    Engine::Ref<Engine::AnchoredRect> _crossHair;
    float _maxSize = 0;
    float _minSize = 0;
    float _currentSize = 0;
    float _speed = 0;
    Engine::Ref<Engine::SceneObject> _hitMarker;
    Engine::Ref<Engine::SceneObject> _killMarker;
    Engine::Ref<AudioEvent> _killMarkerSound;
};

}  // namespace Game
