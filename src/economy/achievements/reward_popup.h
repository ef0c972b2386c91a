#pragma once

#include <optional>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class OpacityGroup;

/// The short celebration of a claimed reward: its picture pops in, an icon flies to its counter, and it closes.
class RewardpopupUIController final : public Component {
public:
    enum Ending { toMainMenu, hide };

    Ref<Image> reward; ///< Its object has a scale tween and a rotation tween.
    int rewardCount = 0;
    int rewardType = 0; ///< Which icon flies: 0 cash, 1 coins.
    int endCB = toMainMenu;
    std::vector<Ref<SceneObject>> spritesToMove; ///< Each has a position tween and a scale tween.
    Ref<OpacityGroup> cg;

    void enableAndSet(const Picture& picture, int type, int amount);
    void enableWithDefault();
    void okPressed();

private:
    void onActivate() override;
    void onDeactivate() override;
    Routine celebrate();

    std::optional<Picture> defaultImage;
};

class UserGiftManager final : public Component {};

} // namespace redoubt
