#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"

namespace Engine {

class Renderer;

struct DrawStatistics {
    int calls = 0;
    std::size_t triangles = 0;
    /// Drawn into the shadow map, which happens only in a frame in which the still scenery or the sun has changed.
    std::size_t bakedTriangles = 0;
    /// Off screen, this lasts until the last pixel is done.
    double milliseconds = 0;
};

/// Turns the scene into a picture: `Slot<Drawing>()`. Nothing touches OpenGL until it is started.
class Drawing {
public:
    Drawing();
    ~Drawing();

    /// Draws into the `Window`, which must have been provided, in every frame from now on.
    void StartInWindow();
    /// Needs no display. Draws at the screen's size, and only when `Draw` or `Capture` is called.
    /// Throws `DisplayError` when there is no OpenGL ES.
    void StartOffscreen();
    bool IsStarted() const { return _renderer != nullptr; }

    // Each starts drawing off screen if it has not been started.
    /// Draws the scene as it is now.
    void Draw();
    /// The same, and gives the picture.
    Picture Capture();

    /// Of the last frame drawn, the interface included.
    DrawStatistics statistics;
    bool showGizmos = false;
    /// Without a sky the picture is transparent wherever nothing is drawn.
    bool showSky = true;

private:
    void DrawAndShow();

    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Engine
