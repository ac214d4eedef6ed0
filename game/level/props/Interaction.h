#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

namespace Game {

/// A loose prop that is kicked aside when the player walks into its trigger.
class Interaction : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::Fields<Interaction>& fields);

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void Check(const Engine::Reader& reader) override;

    float _forceMagnitude = 0;
};

}  // namespace Game
