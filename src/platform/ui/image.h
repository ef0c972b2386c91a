#pragma once

#include "platform/render/picture.h"
#include "platform/ui/graphic.h"

namespace redoubt {

/// A picture tinted by `color`; without a picture, a plain rectangle.
class Image final : public Graphic {
public:
    /// Where the part that `fill` shows grows from. A radial one runs clockwise from the top.
    enum class FillFrom { left, right, bottom, top, radial };

    Picture picture;
    FillFrom fillFrom = FillFrom::left;
    bool keepsShape = false; ///< Fits inside the rectangle rather than stretching over it.
    /// For a frame: the corners, this share of the picture each way, are drawn `cornerSize` units large and only
    /// what lies between them stretches.
    float cornerShare = 0;
    float cornerSize = 0;

    Image() = default;
    explicit Image(Picture picture, Color tint = {1, 1, 1, 1}) : picture(std::move(picture)) { color = tint; }

    float fill() const { return fill_; }
    void setFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

    void paint(Painter& painter) const override;

private:
    void paintRadial(Painter& painter, const Rect& area) const;

    float fill_ = 1;
};

} // namespace redoubt
