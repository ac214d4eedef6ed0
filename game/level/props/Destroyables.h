#pragma once

#include "game/level/props/Debris.h"

namespace Game {

/// A prop that falls apart when shot. One without parts stays.
class Destroyables : public Engine::Component {
public:
    static void Describe(Engine::Fields<Destroyables>& fields);

    void Destruct();

private:
    void Check(const Engine::Reader& reader) override;

    Debris::Objects _parts;
    /// An inactive object, activated as the prop breaks: its sound and its splinters.
    Engine::Ref<Engine::SceneObject> _effect;
};

}  // namespace Game
