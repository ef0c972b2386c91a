#include "platform/render/private/sprites.h"

#include "platform/render/private/shaders.h"

namespace redoubt {

Sprites::Sprites(Textures& textures)
    : textures_(textures),
      plain_("", shaders::spriteVertex, shaders::spriteFragment),
      textured_("#define TEXTURED\n", shaders::spriteVertex, shaders::spriteFragment) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, colour));
    gl::setAttribute(3, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
}

void Sprites::begin(const Mat4& viewProjection, std::span<const SpriteVertex> vertices) {
    glBindVertexArray(layout_);
    gl::fill(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
    for (const gl::Program* program : {&plain_, &textured_}) {
        program->use();
        program->set("viewProjection", viewProjection);
    }
}

void Sprites::draw(const Picture& picture, std::size_t first, std::size_t count) {
    (picture ? textured_ : plain_).use();
    if (picture) textures_.bind(gl::Unit::picture, picture, Textures::Edge::clamp);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

void Sprites::draw(const gl::Canvas& canvas, std::size_t first, std::size_t count) {
    drawTextured(canvas.texture(), first, count);
}

void Sprites::drawFromAtlas(std::size_t first, std::size_t count) {
    drawTextured(atlas_.texture(), first, count);
}

void Sprites::drawTextured(GLuint texture, std::size_t first, std::size_t count) {
    textured_.use();
    gl::bind(gl::Unit::picture, texture);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

} // namespace redoubt
