#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Game {

/// A door that swings open or shut with the E key while the player stands in its trigger, and says so on a label.
/// Put it on the hinge, with the trigger; the leaf is a child.
class Door : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::Fields<Door>& fields);

    /// The player is in range.
    bool trig = false;
    bool open = false;
    /// The share of the way swung in a second.
    float smooth = 2;
    float DoorOpenAngle = 90;
    /// Its own angles, shut and open.
    Engine::Vec3 defaulRot{0};
    Engine::Vec3 openRot{0};
    Engine::Ref<Engine::Text> txt;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game
