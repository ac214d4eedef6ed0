#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Game {

/// Destroys its object so many seconds after it has started.
class DestroyWithDelay : public Engine::Component {
public:
    static void Describe(Engine::Fields<DestroyWithDelay>& fields) { fields.Add("m_Delay", &DestroyWithDelay::_delay); }

private:
    void OnStart() override { Owner().DestroyAfter(_delay); }

    float _delay = 0;
};

}  // namespace Game
