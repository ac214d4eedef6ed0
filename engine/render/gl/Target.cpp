/*
 * Draws into renderbuffers, which cannot be sampled, so the picture leaves through the blit in
 * CopyTo.
 */
#include "engine/render/gl/Target.h"

namespace Engine::Gl {

Target::Target(PixelSize size, int samples) : _size(size) {
    // Attach works on the bound framebuffer, so this comes first.
    Bind();
    Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glViewport(0, 0, _size.width, _size.height);
}

void Target::Attach(const Name& buffer, GLenum format, GLenum attachment, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.width, _size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void Target::CopyTo(GLuint frame) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    // Resolving several samples requires equal rectangles on both sides, hence no scaling. Depth
    // is not copied, and the destination stays bound for drawing.
    glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, _size.width, _size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace Engine::Gl
