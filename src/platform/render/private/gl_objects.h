#pragma once

#include <GLES3/gl3.h>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/math.h"

/// Owners of OpenGL's objects. All of them need a current context for as long as they live.
namespace redoubt::gl {

template <auto generate, auto release>
class Object {
public:
    Object() { generate(1, &name_); }
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;

/// The texture unit of each sampler, the same in every program.
enum class Unit { picture, fixedShadows, movingShadows, lightMap };

enum class Blending {
    opaque,  ///< Tests and writes depth.
    clear,   ///< Tests depth, and blends colours that are multiplied by their opacity.
    overlay, ///< Blends, whatever the depth.
};

void requireCompleteFramebuffer();
void setBlending(Blending blending);
void bind(Unit unit, GLuint texture);
/// Sets how the bound texture is read.
void setSampling(GLenum shrinking, GLenum wrap);
/// Describes a field of the bound buffer's vertices. Whole numbers are read as fractions of their range.
void setAttribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);

template <class T>
void fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), usage);
}

/// Writes over a buffer that is drawn from and then written again. It grows only when the items do not fit, so that
/// the driver is not asked for new memory each time.
template <class T>
void refill(GLenum target, GLuint buffer, std::size_t& room, std::span<const T> items) {
    glBindBuffer(target, buffer);
    if (items.size_bytes() > room) {
        room = items.size_bytes();
        glBufferData(target, GLsizeiptr(room), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, GLsizeiptr(items.size_bytes()), items.data());
}

/// A linked pair of shaders.
class Program {
public:
    /// `preamble` opens both shaders, and may declare what passes between them as `VARYING`.
    /// Throws when the driver rejects them.
    Program(std::string_view preamble, std::string_view vertexShader, std::string_view fragmentShader);
    Program(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name_); }
    GLint location(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    /// For values that change a few times a frame; what changes with each draw keeps its `location`.
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec2 value) const;
    void set(const char* uniform, Vec3 value) const;
    void set(const char* uniform, Vec4 value) const;
    void set(const char* uniform, const Mat4& value) const;

private:
    GLuint name_;
};

/// A picture that can be drawn into and then read as a texture.
class Canvas {
public:
    /// `format` is a colour format, or a depth format for a shadow map.
    Canvas(glm::ivec2 size, GLenum format);

    glm::ivec2 size() const { return size_; }
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return framebuffer_; }

private:
    glm::ivec2 size_;
    Texture texture_;
    Framebuffer framebuffer_;
};

} // namespace redoubt::gl
