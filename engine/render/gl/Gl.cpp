/*
 * Compiles shader programs, uploads textures and vertex data, and issues draw calls. Program,
 * Texture and VertexArray keep their OpenGL names in Name members, which delete them even when a
 * constructor throws halfway. A vertex array describes its attributes once and has its buffers
 * refilled later: the attributes refer to buffer names, so new contents need no new description.
 * Both draw methods report to the statistics in the Drawing slot.
 */
#include "engine/render/gl/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Drawing.h"

namespace Engine::Gl {
namespace {

// GLSL wants the version line before anything else, so this precedes the prelude. Shadow samplers
// have no default precision in GLSL ES, nor do floats in a fragment shader.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
constexpr GLsizei kLogCapacity = 2048;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // Joining the pieces into one string also ends them with a null, which glShaderSource relies
    // on when it gets no lengths; a string_view need not have one.
    const std::string source = std::string(kHeader).append(prelude).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Attaching comes before deleting, because an attached shader is merely marked for deletion
    // and its status and log can still be read below.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes with the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    // A longer message is cut to 2047 characters and the closing null.
    std::array<char, kLogCapacity> log{};
    glGetShaderInfoLog(shader, kLogCapacity, nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

/// OpenGL takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void CountCall(std::size_t triangles) {
    DrawStatistics& statistics = Slot<Drawing>().statistics;
    ++statistics.calls;
    statistics.triangles += triangles;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : _name([](GLsizei, GLuint* id) { *id = glCreateProgram(); },
            [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
    Attach(_name.Id(), GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_name.Id(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_name.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(_name.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, kLogCapacity> log{};
    glGetProgramInfoLog(_name.Id(), kLogCapacity, nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

// The location is looked up in this program, but the value goes to the program in use, so Use
// comes first. A missing name gives location -1, which OpenGL skips without an error.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name.Id(), uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_name.Id(), uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(glGetUniformLocation(_name.Id(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(glGetUniformLocation(_name.Id(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(glGetUniformLocation(_name.Id(), uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // GL_FALSE means no transposing: glm stores matrices by column, as OpenGL reads them.
    glUniformMatrix4fv(glGetUniformLocation(_name.Id(), uniform), 1, GL_FALSE, glm::value_ptr(value));
}

Texture::Texture(PixelSize size, GLenum format, const void* pixels, bool mipmaps) : _format(format) {
    Bind();
    // With the default alignment of 4, a GL_RED row of 5 pixels would be read as 8 bytes. This is
    // state of the context, not of the texture, so it also applies to later uploads until it is
    // changed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size.width, size.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // The default filter expects mipmaps; without them the texture would be incomplete and could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the unit active. The constructor and Update bind to unit 0 and so replace the texture
// that was bound there.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name.Id());
}

void Texture::Update(int x, int y, PixelSize size, const void* pixels) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, _format, GL_UNSIGNED_BYTE, pixels);
}

VertexArray::VertexArray(std::size_t stride, std::initializer_list<Attribute> attributes) {
    Describe(_vertices, stride, attributes, 0);
}

// Locations continue from the constructor's: after three vertex attributes, the first instance
// attribute gets location 3.
void VertexArray::AddInstanceAttributes(std::size_t stride, std::initializer_list<Attribute> attributes) {
    Describe(_instances, stride, attributes, 1);
}

void VertexArray::Draw(std::size_t first, std::size_t count, GLenum mode) const {
    if (count == 0) return;
    glBindVertexArray(_name.Id());
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
    // Lines count as a call without triangles.
    CountCall(mode == GL_TRIANGLES ? count / 3 : 0);
}

void VertexArray::DrawIndexed(std::size_t first, std::size_t count, std::size_t instances) const {
    if (count == 0) return;
    glBindVertexArray(_name.Id());
    // The offset is in bytes while first counts indices, so first = 6 becomes 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            AsPointer(first * sizeof(std::uint32_t)), static_cast<GLsizei>(instances));
    // 36 indices drawn for 10 instances count as 120 triangles in one call.
    CountCall(count / 3 * instances);
}

void VertexArray::Describe(const Name& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                           GLuint divisor) {
    glBindVertexArray(_name.Id());
    // glVertexAttribPointer records the buffer that is bound at that moment, so this must come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const Attribute& attribute : attributes) {
        const GLuint location = _nextLocation++;
        glEnableVertexAttribArray(location);
        // Types other than GL_FLOAT are normalized: an unsigned byte of 255 arrives as 1.0.
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
        glVertexAttribDivisor(location, divisor);
    }
}

void VertexArray::Fill(GLenum target, const Name& buffer, std::span<const std::byte> bytes, GLenum usage) const {
    // The index buffer binding belongs to the bound vertex array. Without this line, filling
    // indices would attach them to whichever array was bound last; with it, the first SetIndices
    // also connects them to this one.
    glBindVertexArray(_name.Id());
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

}  // namespace Engine::Gl
