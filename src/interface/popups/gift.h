#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class Text;

/// The popup that hands out a small reward during a battle.
class GiftUIController final : public Component {
public:
    Ref<Text> text;
    Ref<Image> videoBtn;
    Ref<Image> okBtn;
    Ref<SceneObject> withVideoBtnsPanel;
    Ref<SceneObject> normalGiftBtnsPanel;
    bool isVideoBtn = false;
    int defaultId = 0;

    /// 1 and 2 give a medical pack, 3 cash and 5 grenades.
    void ShowGift(int id);
    void ShowGiftAfterVideo(int id);
    void OkPressed();

private:
    void onDeactivate() override { defaultId = 0; }
    void give(int id);
};

} // namespace redoubt
