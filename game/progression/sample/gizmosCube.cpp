/*
 * Draws the helper shape of an object in that object's own space, so it follows the object's pose.
 */
#include "game/progression/sample/gizmosCube.h"

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"

namespace Game {
namespace {

constexpr int kCube = 0;
constexpr int kOwnMesh = 1;

}  // namespace

void gizmosCube::Describe(Engine::Fields<gizmosCube>& fields) {
    fields.Add("GizmoColor", &gizmosCube::GizmoColor);
    fields.Add("meshType", &gizmosCube::meshType);
    fields.Add("customScale", &gizmosCube::customScale);
    fields.Add("customPosition", &gizmosCube::customPosition);
}

void gizmosCube::OnDrawGizmos(Engine::Gizmos& gizmos) {
    gizmos.color = GizmoColor;
    gizmos.space = Owner().WorldPose();
    if (meshType == kCube) {
        // The solid cube and its wire outline share centre and size, so the edges stay readable on
        // a translucent colour.
        gizmos.DrawCube(customPosition, customScale);
        gizmos.DrawWireCube(customPosition, customScale);
    } else if (meshType == kOwnMesh) {
        const auto renderer = GetComponent<Engine::MeshRenderer>();
        if (!renderer || !renderer->mesh) return;
        // customPosition plays no part here: the mesh is raised by the object's local y scale, so
        // a scale of 2 lifts it by 2.
        gizmos.DrawMesh(*renderer->mesh, {.position = {0, Owner().LocalScale().y, 0}, .scale = customScale});
    }
}

}  // namespace Game
