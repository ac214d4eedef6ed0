/*
 * Does its work in `OnEnable`, so activating the object is the trigger: the worn meshes change
 * parent first, then the stump shows, and the toss comes last.
 */
#include "game/level/zombies/LoosePiece.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void LoosePiece::Describe(Engine::Fields<LoosePiece>& fields) {
    fields.Add("_worn", &LoosePiece::_worn).Required();
    fields.Add("_stump", &LoosePiece::_stump);
    fields.Add("_toss", &LoosePiece::_toss);
}

void LoosePiece::OnEnable() {
    if (!_worn) return;
    for (const auto& renderer : _worn->GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->Owner().SetParent(&Owner(), Engine::KeepPose::World);
    }
    if (_stump) _stump->SetActive(true);

    constexpr float kMostLean = 0.5F;
    // Not normalised: with both leans at 0.5 the push is about 1.22 times `_toss`.
    const Engine::Vec3 up{Engine::RandomRange(-kMostLean, kMostLean), 1, Engine::RandomRange(-kMostLean, kMostLean)};
    if (const auto body = GetComponent<Engine::Rigidbody>()) {
        // Pushing at the object's origin gives spin whenever the centre of mass lies off the line
        // of the push.
        body->AddForceAtPosition(up * _toss, Owner().Position(), Engine::ForceMode::Impulse);
    }
}

}  // namespace Game
