#pragma once

#include <string>
#include <vector>

namespace redoubt {

class QZMap;

/// What a daily task and an achievement both are: saved steps toward a total, and a reward to claim once.
class Goal {
public:
    enum Reward { cash, coins };

    std::string name;
    int id = 0;
    int type = 0; ///< The kind of event that counts as a step.
    std::string details;
    int totalSteps = 0;
    int currentStep = 0;
    std::vector<int> rewardType; ///< The amounts, by `Reward`.
    bool isCompleted = false;
    bool isClaimed = false;

    virtual ~Goal() = default;

    bool canBeClaimed() const { return isCompleted && !isClaimed; }

    // These read and write the save.
    int getProgress() const;
    void setProgress(int steps);
    void markComplete();
    bool getIsClaimed() const;
    void setClaimed();

protected:
    void read(const QZMap& map);
    void load();
    /// One step on. False when the goal was complete already.
    bool step();
    bool isSavedComplete() const;

    /// What the goal's saved keys begin with.
    virtual std::string key() const = 0;
};

} // namespace redoubt
