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
};

}  // namespace Game
