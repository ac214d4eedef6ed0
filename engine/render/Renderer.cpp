/*
 * Draws a frame in a fixed order: targets are fitted to the screen, then shadows, opaque things,
 * sky, blended things and gizmos are drawn, and the interface comes last. The world goes to the
 * multisampled target if there is one and is copied to the picture before the interface is laid
 * over it. Passes share OpenGL's global state, so blend mode and depth range must be set before
 * the draws that rely on them.
 */
#include "engine/render/Renderer.h"

#include <SDL_cpuinfo.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;
/// What is drawn in front has the depths below this to itself, and the world those above.
constexpr float kFrontDepths = 0.05F;
constexpr float kFrontNearClip = 0.02F;
/// Of the far clipping distance.
constexpr float kHeavensDistance = 0.98F;

/// Without a GPU, smooth edges triple the cost of a pixel. One core then manages about so many, 30 times a second.
constexpr int kSmoothPixelsPerCore = 270'000;

// Mesa's software rasterizers name themselves llvmpipe and softpipe. With 4 cores they are allowed
// 1,080,000 pixels: 1280x720 (921,600) keeps smooth edges, 1920x1080 (2,073,600) doesn't.
bool CanAffordSmoothEdges(PixelSize size) {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool hasGpu = !device.starts_with("llvmpipe") && !device.starts_with("softpipe");
    return hasGpu || size.width * size.height <= kSmoothPixelsPerCore * SDL_GetCPUCount();
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

enum class Mode { Opaque, BlendedSolid, BlendedFlat, Overlay };

void SetMode(Mode mode) {
    Switch(GL_BLEND, mode != Mode::Opaque);
    Switch(GL_CULL_FACE, mode == Mode::Opaque || mode == Mode::BlendedSolid);
    Switch(GL_DEPTH_TEST, mode != Mode::Overlay);
    glDisable(GL_SCISSOR_TEST);
    // Blended things are tested against depth but don't write it, so they never hide what is drawn
    // after them.
    glDepthMask(mode == Mode::Opaque);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha. A colour with zero alpha is then purely
    // added, so one setting serves both alpha and additive blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
}

void Clear(const Gl::Target& target, bool opaque) {
    // `glClear` obeys the depth mask and the scissor, so without this a mask left off by a blended
    // pass would keep the old depths.
    SetMode(Mode::Opaque);
    target.Bind();
    glClearColor(0, 0, 0, opaque ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void Renderer::DrawFrame(const Drawing& drawing) {
    FitTargets();
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawWorld(*camera, drawing);
    } else {
        Clear(*_picture, drawing.showSky);
    }
    // Drawing the world may have left another target bound.
    _picture->Bind();
    SetMode(Mode::Overlay);
    _overlay.Draw();
}

Picture Renderer::Read() const {
    Picture picture(_picture->Size());
    // Needs an earlier `DrawFrame`, which creates the picture.
    _picture->Bind();
    glReadPixels(0, 0, picture.Size().width, picture.Size().height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes());
    return picture;
}

void Renderer::FitTargets() {
    const PixelSize size = Slot<Screen>().Pixels();
    if (!_picture || _picture->Size() != size) {
        _picture.emplace(size, 0);
        // The sampled target must match the picture's size, so it goes too and is made anew below
        // if wanted.
        _sampled.reset();
    }
    if (!Slot<RenderSettings>().smoothEdges || !CanAffordSmoothEdges(size)) {
        _sampled.reset();
    } else if (!_sampled) {
        _sampled.emplace(size, kSamples);
    }
}

void Renderer::UpdateScenery(const Lighting& lighting) {
    _stillRenderers.clear();
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (renderer->mesh && StillBatch::Takes(*renderer)) _stillRenderers.push_back(renderer);
    }
    const bool changed = _scenery.Update(_stillRenderers);
    SetMode(Mode::Opaque);
    glDisable(GL_CULL_FACE);  // A wall whose unseen faces were left out still casts a shadow.
    // The previous frame ended in the narrow range for things in front; shadows need the full one.
    glDepthRangef(0, 1);
    _shadows.Update(_scenery, changed, lighting);
}

void Renderer::DrawWorld(const Camera& camera, const Drawing& drawing) {
    const Atmosphere atmosphere = Atmosphere::Current();
    const View view = camera.CurrentView();
    const View frontView =
        View::Perspective(view.eye, camera.Owner().Rotation(), view.tangents, kFrontNearClip, camera.farClip);
    // Switches both the depth range and the view. Things in front land in 0 to 0.05 and the world
    // in 0.05 to 1, so a hand passes the depth test against a wall however near the wall is.
    const auto enter = [&](bool front) {
        glDepthRangef(front ? 0 : kFrontDepths, front ? kFrontDepths : 1);
        _meshes.Prepare(front ? frontView : view, atmosphere, _shadows);
    };

    UpdateScenery(atmosphere.lighting);
    _list.Gather(view, atmosphere);
    if (drawing.showSky) _list.AddHeavens(view, atmosphere.lighting, camera.farClip * kHeavensDistance);

    // From near to far, so that few pixels are shaded twice.
    Clear(_sampled ? *_sampled : *_picture, drawing.showSky);
    enter(true);
    _meshes.DrawOpaque(_list.front.opaque);
    enter(false);
    _meshes.DrawOpaque(_list.world.opaque);
    _meshes.DrawStill(_scenery, view, atmosphere);
    if (drawing.showSky) _sky.Draw(view, atmosphere);

    // Blended things need the finished opaque picture and its depths behind them.
    DrawBlended(_list.world, view, atmosphere);
    if (drawing.showGizmos) DrawGizmos(view, atmosphere);
    // The world's range has been in force since the opaque pass, so the front one must be set
    // again.
    enter(true);
    DrawBlended(_list.front, frontView, atmosphere);

    // Must come before the interface, which is drawn straight onto the picture.
    if (_sampled) _sampled->CopyTo(*_picture);
}

void Renderer::DrawBlended(DrawList::Layer& layer, const View& view, const Atmosphere& atmosphere) {
    SetMode(Mode::BlendedSolid);
    _meshes.DrawFading(layer.fading, view.eye);
    _meshes.DrawBlended(layer.blended, view.eye);
    SetMode(Mode::BlendedFlat);
    _quads.Draw(layer.quads, view, atmosphere);
}

void Renderer::DrawGizmos(const View& view, const Atmosphere& atmosphere) {
    Gizmos gizmos;
    for (const Ref<GizmoSource>& source : Slot<Scenes>().FindAll<GizmoSource>()) {
        // Reset for each source, so that one's colour and space don't leak into the next.
        gizmos.color = kWhite;
        gizmos.space = {};
        source->OnDrawGizmos(gizmos);
    }
    _quads.Draw(gizmos, view, atmosphere);
}

}  // namespace Engine
