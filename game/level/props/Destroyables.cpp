/*
 * Breaks a prop once, by handing its parts to physics and having its owner destroyed after the
 * same two seconds.
 */
#include "game/level/props/Destroyables.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {

void Destroyables::Describe(Engine::Fields<Destroyables>& fields) {
    fields.Add("_parts", &Destroyables::_parts);
    fields.Add("_effect", &Destroyables::_effect);
}

void Destroyables::Destruct() {
    if (_parts.empty()) return;
    if (_effect) _effect->SetActive(true);
    // Taking the parts out leaves the list empty, so a second call returns at once and neither the
    // effect nor the scatter is repeated.
    Debris::Scatter(std::exchange(_parts, {}));
    Owner().DestroyAfter(Debris::kSeconds);
}

void Destroyables::Check(const Engine::Reader& reader) {
    Checks::NeedsTag(Owner(), Tags::kDestroyables, reader);
    Checks::Needs<Engine::Collider>(Owner(), reader);
    Debris::CheckParts(_parts, reader);
}

}  // namespace Game
