#include "game/level/zombies/LoosePiece.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void LoosePiece::Describe(Engine::Fields<LoosePiece>& fields) {
    fields.Add("_worn", &LoosePiece::_worn).Required();
    fields.Add("_stump", &LoosePiece::_stump);
}

void LoosePiece::OnEnable() {
    if (!_worn) return;
    for (const auto& renderer : _worn->GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->Owner().SetParent(&Owner(), Engine::KeepPose::World);
    }
    if (_stump) _stump->SetActive(true);
}

}  // namespace Game
