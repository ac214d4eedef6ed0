/*
 * Gathers the scenery colliders on and below its object as boxes, has a navigation mesh built from
 * them, and shares the result between its own NavMesh and the Crowd. When the build throws, the
 * message is kept instead: Check passes it to the reader, and OnCreate logs it with the object's
 * path.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// The mesh is built once and does not follow what moves, so colliders of bodies and agents would
// leave obstacles where they started. Triggers block nobody.
bool IsScenery(const Collider& collider) {
    return collider.Enabled() && !collider.IsTrigger() && !collider.AttachedRigidbody() &&
           !collider.Owner().GetComponentInParent<NavMeshAgent>();
}

}  // namespace

void NavMeshSettings::Describe(Fields<NavMeshSettings>& fields) {
    fields.Add("agentRadius", &NavMeshSettings::agentRadius);
    fields.Add("agentHeight", &NavMeshSettings::agentHeight);
    fields.Add("stepHeight", &NavMeshSettings::stepHeight);
    fields.Add("maxSlope", &NavMeshSettings::maxSlope);
    fields.Add("cellSize", &NavMeshSettings::cellSize);
}

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("settings", &NavMeshSurface::_settings);
    fields.Add("layers", &NavMeshSurface::_layers);
    fields.Add("size", &NavMeshSurface::_size);
    fields.Add("center", &NavMeshSurface::_center);
}

void NavMeshSurface::OnBuilt() {
    // Round colliders count as the boxes that hold them: at the size of a cell there is little difference.
    std::vector<NavBox> solids;
    for (const Ref<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) {
        if (!IsScenery(*collider) || !_layers.Contains(collider->Owner().Layer())) continue;
        solids.push_back({collider->WorldCenter(), collider->Owner().Rotation(), collider->Shape().halfSize});
    }
    std::optional<NavBox> area;
    const Pose& pose = Owner().WorldPose();
    // NavBox wants half sizes, while _size is the whole: a size of 10 at scale 2 spans 20 metres,
    // so the half is 10.
    if (_size) area = NavBox{pose.Apply(_center), pose.rotation, *_size * pose.scale / 2.0F};

    std::shared_ptr<DetourMesh> mesh;
    try {
        mesh = BuildNavMesh(solids, area, _settings);
    } catch (const std::runtime_error& error) {
        _failure = error.what();
        // Leaving here keeps the crowd on whatever mesh it had.
        return;
    }
    _mesh.emplace(mesh);
    // The crowd gets this surface's Life along with the mesh, as its use of the mesh ends with the
    // surface.
    Slot<Crowd>().WalkOn(mesh, Life());
}

void NavMeshSurface::OnCreate() {
    if (!_mesh) LogError(fmt::format("{} has no navigation mesh: {}", Owner().Path(), _failure));
}

void NavMeshSurface::Check(const Reader& reader) {
    if (!_failure.empty()) reader.Fail(_failure);
}

}  // namespace Engine
