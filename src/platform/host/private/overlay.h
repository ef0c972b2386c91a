#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

/// A canvas of the host's own, over all of the game's and outside its scenes, for as long as this exists.
class Overlay {
public:
    static inline const Color paper = rgb(0x1d2631);
    static inline const Color words = rgb(0xf2f5f8);

    explicit Overlay(std::string name) : root_(createObject(std::move(name))) {
        root_->keepAcrossScenes();
        root_->add<Canvas>(order);
    }
    Overlay(const Overlay&) = delete;
    ~Overlay() {
        if (root_) root_->destroyNow();
    }

    SceneObject& root() const { return *root_; }

    static Image& addImage(SceneObject& parent, const Placement& place, Color color) {
        return addWidget(parent, "Image", place).add<Image>(Picture(), color);
    }
    static Text& addText(SceneObject& parent, const Placement& place, std::string text, const TextStyle& style) {
        return addWidget(parent, "Text", place).add<Text>(std::move(text), style);
    }

private:
    static constexpr int order = 10'000;

    Ref<SceneObject> root_;
};

} // namespace redoubt
