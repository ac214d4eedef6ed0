#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/ui/Painter.h"

namespace Engine {

/// Gathers screen quads and draws them in their order, with a call for each change of clip or program.
class QuadBatch {
public:
    QuadBatch();

    /// A quad that is not `textured` is much cheaper to fill, but may cost a call of its own.
    void Add(const Corners& screen, const Corners& texels, const Color& color, const Look& look, bool textured);
    /// Draws what has been added, from the bound texture.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        std::array<std::uint8_t, 4> color;
        float grey;
    };
    struct Run {
        Area clip;
        bool textured = true;
        std::size_t count = 0;
    };

    Gl::Program _texturedProgram;
    Gl::Program _plainProgram;
    Gl::VertexArray _array;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace Engine
