#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

class Button;
class Goal;
class Image;
class ScrollableUi;
class Text;

/// A task or an achievement on its list: its progress, its reward and the button that claims it.
class GoalRow : public Component {
public:
    Ref<Button> claimButton;
    Ref<SceneObject> claimed;
    Ref<Text> heading, details, stepsCount, reward;
    Ref<Image> progressVal, rewardImage;
    std::vector<Picture> rewardSprites; ///< Cash, coins.
    Goal* model = nullptr;

    void setModel(Goal& goal);
    void updateUI();
    /// Pays the reward, if it is complete and unclaimed.
    void ClaimPressed();

private:
    virtual const char* missingModelLine() const = 0;
    virtual void onClaimed() {}
    void setRewardDetails();
};

class TaskModelUI final : public GoalRow {
    const char* missingModelLine() const override;
    void onClaimed() override;
};

class AchievementModelUI final : public GoalRow {
    const char* missingModelLine() const override;
};

/// A scrolling list with a row for each goal.
class GoalList : public Component {
public:
    Template rowTemplate; ///< Has a `GoalRow`.
    Ref<ScrollableUi> scroller;
    std::vector<Ref<GoalRow>> rows;

protected:
    /// In place of any earlier rows.
    void buildRows(const std::vector<Goal*>& goals);
    void refreshRows();
};

/// The current day's tasks.
class DailyTaskUIController final : public GoalList {
public:
    Ref<Text> dayCount;

private:
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;

    int shownDay_ = 0;
};

class AchievementsUIController final : public GoalList {
    void onActivate() override { refreshRows(); }
    void onFirstFrame() override;
};

} // namespace redoubt
