#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/gl/Target.h"
#include "engine/render/overlay/OverlayPass.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/QuadPass.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/StillBatch.h"

namespace Engine {

class Camera;
class Drawing;

/// The passes of a frame, in order, and what they keep on the graphics device. `Drawing` is its public face.
class Renderer {
public:
    void DrawFrame(const Drawing& drawing);
    // Each takes the frame last drawn.
    void CopyToWindow() const { _picture->CopyToWindow(); }
    Picture Read() const;

private:
    void FitTargets();
    void UpdateScenery(const Lighting& lighting);
    void DrawWorld(const Camera& camera, const Drawing& drawing);
    void DrawBlended(DrawList::Layer& layer, const View& view, const Atmosphere& atmosphere);
    void DrawGizmos(const View& view, const Atmosphere& atmosphere);

    /// The world is drawn with several samples a pixel; the interface smooths its own edges, and goes on the picture.
    std::optional<Gl::Target> _sampled;
    std::optional<Gl::Target> _picture;
    std::vector<MeshRenderer*> _stillRenderers;
    StillBatch _scenery;
    ShadowMap _shadows;
    DrawList _list;
    MeshPass _meshes;
    SkyPass _sky;
    QuadPass _quads;
    OverlayPass _overlay;
};

}  // namespace Engine
