/*
 * Wraps the OpenGL ES calls that build programs, set drawing state and create surfaces to draw on.
 * Most functions act on whatever is bound or in use at the time, so the order of calls matters: a
 * texture is bound before its sampling is set, and a program is in use before its uniforms are.
 * What the driver rejects while shaders or surfaces are built becomes a `FatalError`.
 */
#include "platform/render/private/gl_objects.h"

#include <array>

#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt::gl {
namespace {

// In the order of `Unit`, because a name's index here becomes its texture unit.
constexpr std::array samplerNames{"picture", "fixedShadows", "movingShadows", "lightMap"};

void attachShader(GLuint program, GLenum stage, std::string_view preamble, std::string_view body) {
    // The version has to be the first line of a shader, so it is added here. `VARYING` turns into
    // `out` for the vertex stage and `in` for the fragment stage, which lets one preamble declare
    // both ends.
    const std::string source = format("#version 300 es\nprecision highp float;\n#define VARYING {}\n{}{}",
                                      stage == GL_VERTEX_SHADER ? "out" : "in", preamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = 0;
    std::array<char, 512> reason{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    // An attached shader is only marked for deletion, and lives on until its program lets go of
    // it.
    glDeleteShader(shader);
    if (!compiled) throw FatalError(std::string("OpenGL rejected a shader: ") + reason.data());
}

} // namespace

void requireCompleteFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("OpenGL cannot provide a surface to draw on");
}

void setBlending(Blending blending) {
    (blending == Blending::opaque ? glDisable : glEnable)(GL_BLEND);
    (blending == Blending::overlay ? glDisable : glEnable)(GL_DEPTH_TEST);
    // The mask also governs clearing, so depth can be cleared only while `opaque` is set.
    glDepthMask(blending == Blending::opaque);
    glDepthFunc(blending == Blending::opaque ? GL_LESS : GL_LEQUAL);
    // Colours arrive multiplied by their opacity, so an opacity of 0 adds light: 0.5 over 0.3
    // gives 0.8.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void bind(Unit unit, GLuint texture) {
    // The unit stays active, and later calls on the bound texture rely on that.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void setSampling(GLenum shrinking, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(shrinking));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

void setAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The offset counts bytes into the buffer bound to `GL_ARRAY_BUFFER` at this moment.
    // Normalised, an unsigned byte of 255 reads as 1.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

Program::Program(std::string_view preamble, std::string_view vertexShader, std::string_view fragmentShader)
    : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, preamble, vertexShader);
    attachShader(name_, GL_FRAGMENT_SHADER, preamble, fragmentShader);
    glLinkProgram(name_);

    GLint linked = 0;
    std::array<char, 512> reason{};
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    if (!linked) throw FatalError(std::string("OpenGL rejected a program: ") + reason.data());

    // Uniforms go to the program in use. A sampler that the shaders lack has location -1, which
    // OpenGL ignores.
    use();
    for (std::size_t unit = 0; unit < samplerNames.size(); ++unit)
        glUniform1i(location(samplerNames[unit]), GLint(unit));
}

Program::~Program() {
    glDeleteProgram(name_);
}

// The location comes from this program but the value goes to the one in use, so call `use` first.
// This holds for every overload.
void Program::set(const char* uniform, float value) const {
    glUniform1f(location(uniform), value);
}
void Program::set(const char* uniform, Vec2 value) const {
    glUniform2fv(location(uniform), 1, &value.x);
}
void Program::set(const char* uniform, Vec3 value) const {
    glUniform3fv(location(uniform), 1, &value.x);
}
void Program::set(const char* uniform, Vec4 value) const {
    glUniform4fv(location(uniform), 1, &value.x);
}
void Program::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &value[0].x);
}

Canvas::Canvas(glm::ivec2 size, GLenum format) : size_(size) {
    const bool holdsDepth = format == GL_DEPTH_COMPONENT16;
    bind(Unit::picture, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // OpenGL ES 3.0 filters depth linearly only when it compares; otherwise the texture would
    // count as incomplete.
    if (holdsDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    bind(Unit::picture, 0);

    // The framebuffer stays bound afterwards, so callers bind their own target before drawing
    // elsewhere.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, holdsDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_, 0);
    requireCompleteFramebuffer();
}

} // namespace redoubt::gl
