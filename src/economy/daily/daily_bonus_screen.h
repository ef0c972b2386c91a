#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class DailyBonusManager;
class Image;
class RewardpopupUIController;
class Text;
struct DailyBonusRewardItem;

/// One day on the calendar.
class DailyBonusRewardItemUI final : public Component {
public:
    Ref<Text> dayText, rewardVal;
    Ref<Image> rewardImg;
    const DailyBonusRewardItem* refItem = nullptr;
    std::vector<Picture> rewardImages; ///< By kind of reward.

    /// Shows the day's first reward; a day past the calendar's end is hidden.
    void setData(const DailyBonusRewardItem* item);
};

/// Shows the coming days of the bonus calendar, and pays out the current one.
class DailyBonusUIController final : public Component {
public:
    enum Notice { ready, notYet, finished };

    std::vector<Ref<DailyBonusRewardItemUI>> listOfItemUI;
    int currentDay = 1;
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<RewardpopupUIController> rewardClaimUI;
    std::vector<Picture> rewardImages;
    std::vector<Ref<SceneObject>> notices; ///< One is shown, by `Notice`.

    void CollectReward();

private:
    void onActivate() override;
    void onDeactivate() override;
};

/// On the main menu: opens the bonus screen when the bonus is ready. A player who declines is not asked again.
class DailyBonusOffer final : public Component {
    void onActivate() override;
    Routine offer();

    bool hasOffered_ = false;
};

} // namespace redoubt
