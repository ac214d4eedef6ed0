#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/passes/Atmosphere.h"

namespace Engine {

/// Fills whatever the world has left empty with the sky's gradient.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view, const Atmosphere& atmosphere) const;

private:
    Gl::Program _program;
    Gl::VertexArray _triangle;
};

}  // namespace Engine
