/*
 * Photographs subjects in a bare scene and joins the pictures into a sheet. `Photograph` clears
 * the stage, places the subject and its companions, then brings the scene to each moment in turn
 * and hands it to `Shoot`, which picks the cameras and captures. `Shoot` measures the scene before
 * it adds a floor or light, and hides both again before the next moment.
 */
#include "tools/preview/Studio.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "tools/preview/Subject.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr float kUsualAngle = 30;
constexpr float kHalfTurn = 180;
constexpr float kStudioFieldOfView = 30;
constexpr float kMargin = 1.08F;
/// The sun stands over the photographer's left shoulder.
constexpr float kSunFromCamera = -135;
/// A subject that reaches further below its origin is something held or worn, not something that stands.
constexpr float kDeepestFoot = -0.06F;
constexpr float kFloorGap = 0.005F;
constexpr float kNearestClip = 0.02F;
constexpr float kFarthestNearClip = 2;
constexpr int kSheetWidth = 2000;

constexpr std::string_view kEmptyScene = "preview/Empty";
constexpr std::string_view kFloor = "preview/Floor";

void RunFrame(VirtualClock& clock, float seconds) {
    StepFrame(clock, FromSeconds(seconds));
}

void ClearStage() {
    AssetLibrary& assets = Slot<AssetLibrary>();
    if (!assets.Exists(kEmptyScene)) {
        assets.Define(kEmptyScene, R"({"objects": []})");
        assets.Define(kFloor, R"({"type": "Mesh", "plane": [800, 800], "cells": [3, 3], "color": "#a9adb0"})");
    }
    Slot<Scenes>().Load(LoadAsset<SceneAsset>(kEmptyScene));
}

Ref<Camera> AddCamera(float fieldOfView) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->priority = std::numeric_limits<int>::max();
    camera->fieldOfView = fieldOfView;
    return camera;
}

/// Backs the camera away from the middle of the bounds until it sees all of them.
void Frame(Camera& camera, const Bounds& bounds, const Quat& rotation, float zoom) {
    float distance = 0;
    // In the camera's own axes, a corner is in view when its depth, `distance + local.z`, is at
    // least its sideways reach over the tangent. With a tangent of 0.5 and zoom 1, a corner at (1,
    // 0, -1) needs 1 * 1.08 / 0.5 = 2.16, plus 1 as it lies nearer: 3.16. The largest demand wins.
    for (int corner = 0; corner < Bounds::kCorners && !bounds.IsEmpty(); ++corner) {
        const Vec3 local = glm::inverse(rotation) * (bounds.Corner(corner) - bounds.Center());
        const Vec2 needed = glm::abs(Vec2(local)) * kMargin / (camera.Tangents() * zoom);
        distance = std::max(distance, std::max(needed.x, needed.y) - local.z);
    }
    camera.Owner().SetRotation(rotation);
    camera.Owner().SetPosition(bounds.Center() - rotation * kForward * distance);
    // Follows the distance to keep depth precision: 3.16 gives 0.79, and the limits hold it from
    // 0.02 to 2.
    camera.nearClip = std::clamp(distance / 4, kNearestClip, kFarthestNearClip);
    camera.farClip = std::max(camera.farClip, 2 * distance);
}

class Shoot {
public:
    Shoot(const std::string& subject, const Options& options) : _subject(subject), _options(options) {}

    void TakeAll(float seconds) {
        _seconds = seconds;
        _bounds = SceneBounds();
        _triangles = SceneTriangles();
        if (!_options.cameras.empty()) return TakeFromCameras();
        // Without angles, a scene with a camera of its own is taken through that, and one with
        // nothing to measure is not framed.
        if (_options.angles.empty() && (Camera::Main() || _bounds.IsEmpty())) return Take("as it is");
        TakeFromAngles();
    }

    std::vector<Picture> pictures;

private:
    void TakeFromCameras() {
        const Ref<Camera> camera = AddCamera(_options.fieldOfView.value_or(Camera().fieldOfView));
        for (std::size_t index = 0; index < _options.cameras.size(); ++index) {
            const auto toVec = [](const Triple& triple) { return Vec3(triple[0], triple[1], triple[2]); };
            camera->Owner().SetPosition(toVec(_options.cameras[index]));
            if (index < _options.looks.size()) camera->Owner().LookAt(toVec(_options.looks[index]));
            Take(fmt::format("camera {}", index + 1));
        }
        // The next moment adds a new camera of the same top priority, so this one must not compete
        // with it.
        camera->SetEnabled(false);
    }

    void TakeFromAngles() {
        const Ref<Camera> camera = AddCamera(_options.fieldOfView.value_or(kStudioFieldOfView));
        const Ref<SceneObject> studio = SceneObject::Create("Studio");
        Ref<Environment> light;
        if (Roster<Environment>::All().empty()) {
            light = studio->AddComponent<Environment>();
            const bool stands = _bounds.min.y > kDeepestFoot;
            if (!stands) light->groundShade = 0;
            if (stands && !_options.transparent) studio->AddComponent<MeshRenderer>()->mesh = LoadAsset<Mesh>(kFloor);
            // Under a foot at -0.03 the floor lies at -0.035; under something that hovers at 0.5
            // it stays at -0.005, so the gap shows.
            studio->SetPosition({0, std::min(_bounds.min.y, 0.0F) - kFloorGap, 0});
        }
        for (const float angle : _options.angles.empty() ? std::vector{kUsualAngle} : _options.angles) {
            // A yaw of 180 looks along -z from the +z side, so angle 0 sees the front.
            Frame(*camera, _bounds, FromEuler({_options.pitch, angle + kHalfTurn, 0}), _options.zoom);
            if (light) light->sunAzimuth = angle + kHalfTurn + kSunFromCamera;
            Take(fmt::format("angle {}", angle));
        }
        // Left active, the floor would swell the next moment's bounds and triangle count, and the
        // light would pass for the scene's own.
        studio->SetActive(false);
        camera->SetEnabled(false);
    }

    void Take(std::string_view view) {
        Drawing& drawing = Slot<Drawing>();
        pictures.push_back(drawing.Capture());
        const Vec3 size = _bounds.Size();
        fmt::print(
            "{:.60} at {} s, {}: {} triangles and {} draw calls in view; {} triangles in all, {:.2f} x {:.2f} x {:.2f} "
            "m\n",
            _subject, _seconds, view, drawing.statistics.triangles, drawing.statistics.calls, _triangles, size.x,
            size.y, size.z);
    }

    const std::string& _subject;
    const Options& _options;
    float _seconds = 0;
    Bounds _bounds;
    std::size_t _triangles = 0;
};

}  // namespace

std::vector<Picture> Photograph(const std::string& subject, const Options& options, VirtualClock& clock) {
    ClearStage();
    Place(subject, options);
    for (const std::string& companion : options.companions) Place(companion, options);
    RunFrame(clock, 0);

    Shoot shoot(subject, options);
    float elapsed = 0;
    for (const float seconds : options.seconds) {
        const bool posed = !options.state.empty() || !options.clip.empty();
        // The half frame absorbs rounding: 0.05 s runs three frames, not four. A posed animator
        // needs none, as `PoseAnimators` sets the moment directly. `elapsed` carries over, so
        // moments must rise.
        for (; !posed && elapsed + kFrameSeconds / 2 < seconds; elapsed += kFrameSeconds)
            RunFrame(clock, kFrameSeconds);
        PoseAnimators(options, seconds);
        shoot.TakeAll(seconds);
    }
    // A member is not moved out by a plain return; without this the pictures would be copied.
    return std::move(shoot.pictures);
}

Picture MakeSheet(const std::vector<Picture>& pictures, std::size_t columns) {
    // Needs at least one picture, and takes the first one's size for all.
    const PixelSize cell = pictures.front().Size();
    const int count = static_cast<int>(pictures.size());
    // At 480 wide, 2000 / 480 puts 4 across, so 7 pictures fill 2 rows. The limits avoid 0 across
    // for cells wider than the sheet, and empty columns when pictures are few.
    const int across = std::clamp(columns > 0 ? static_cast<int>(columns) : kSheetWidth / cell.width, 1, count);
    const int rows = (count + across - 1) / across;
    Picture sheet({cell.width * across, cell.height * rows});
    for (int index = 0; index < count; ++index) {
        // `Paste` counts y from the bottom, so the first row gets the largest y.
        sheet.Paste(pictures[index], index % across * cell.width, (rows - 1 - index / across) * cell.height);
    }
    return sheet;
}

}  // namespace Preview
