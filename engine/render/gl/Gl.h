#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

// Owners of OpenGL objects, for engine/render alone. Make them only while drawing.
namespace Engine::Gl {

/// Owns one OpenGL name.
class Name {
public:
    using Generate = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    Name(Generate generate, Delete destroy) : _delete(destroy) { generate(1, &_id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _delete(other._delete) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        std::swap(_delete, other._delete);
        return *this;
    }
    ~Name() {
        if (_id != 0) _delete(1, &_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
    Delete _delete;
};

class Program {
public:
    /// The version line and the precisions are added, and `prelude` is put before both sources.
    /// Throws `std::runtime_error` with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const { glUseProgram(_name.Id()); }
    // Each sets a uniform of the program in use; one that it does not have is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Name _name;
};

class Texture {
public:
    /// `format` is GL_RGBA or GL_RED, a byte a channel, in rows without padding; null pixels leave it undefined.
    /// It is filtered linearly and clamped at its edges.
    Texture(PixelSize size, GLenum format, const void* pixels, bool mipmaps = false);

    void Bind(int unit = 0) const;
    /// Replaces a rectangle of a texture without mipmaps.
    void Update(int x, int y, PixelSize size, const void* pixels) const;

private:
    Name _name{glGenTextures, glDeleteTextures};
    GLenum _format;
};

/// One input of a vertex shader. Integers arrive there as fractions of their range.
struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// Vertices and their indices. What it draws is counted in the frame's statistics.
class VertexArray {
public:
    /// The attributes take the locations 0, 1, 2 and so on.
    VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes);
    /// Adds attributes that advance once an instance, at the locations that follow.
    void AddInstanceAttributes(std::size_t stride, std::initializer_list<Attribute> attributes);

    // Each takes a vector or a span, and replaces what was there.
    template <class Vertices>
    void SetVertices(const Vertices& vertices, GLenum usage = GL_STREAM_DRAW) {
        Fill(GL_ARRAY_BUFFER, _vertices, std::as_bytes(std::span(vertices)), usage);
    }
    template <class Instances>
    void SetInstances(const Instances& instances) {
        Fill(GL_ARRAY_BUFFER, _instances, std::as_bytes(std::span(instances)), GL_STREAM_DRAW);
    }
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices), usage);
    }

    /// Draws vertices in their order, as GL_TRIANGLES or GL_LINES.
    void Draw(std::size_t first, std::size_t count, GLenum mode = GL_TRIANGLES) const;
    /// Draws triangles from a range of the indices.
    void DrawIndexed(std::size_t first, std::size_t count, std::size_t instances = 1) const;

private:
    void Describe(const Name& buffer, std::size_t stride, std::initializer_list<Attribute> attributes, GLuint divisor);
    void Fill(GLenum target, const Name& buffer, std::span<const std::byte> bytes, GLenum usage) const;

    Name _name{glGenVertexArrays, glDeleteVertexArrays};
    Name _vertices{glGenBuffers, glDeleteBuffers};
    Name _instances{glGenBuffers, glDeleteBuffers};
    Name _indices{glGenBuffers, glDeleteBuffers};
    GLuint _nextLocation = 0;
};

}  // namespace Engine::Gl
