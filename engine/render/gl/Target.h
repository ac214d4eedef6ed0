#pragma once

#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

/// Colour and depth to draw into.
class Target {
public:
    /// `samples` is for smooth edges, and 0 for none.
    Target(PixelSize size, int samples);

    PixelSize Size() const { return _size; }
    /// For drawing and reading, over its whole size.
    void Bind() const;
    /// Each averages the samples, if there are several.
    void CopyTo(const Target& other) const { CopyTo(other._frame.Id()); }
    void CopyToWindow() const { CopyTo(0); }

private:
    void Attach(const Name& buffer, GLenum format, GLenum attachment, int samples) const;
    void CopyTo(GLuint frame) const;

    PixelSize _size;
    Name _color{glGenRenderbuffers, glDeleteRenderbuffers};
    Name _depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Name _frame{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace Engine::Gl
