#pragma once

#include <span>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class AudioSource;
class Button;
class Image;
class Text;

/// A slot of the wheel.
struct BonusItem {
    int ID = 0; ///< Of its `WheelPrize`.
    float ProbabilityPercent = 0;
    float Angle = 0; ///< Where the pointer rests on it: degrees anticlockwise from the top.

    float Percent() const { return ProbabilityPercent / 100; }
    int CompareTo(const BonusItem& other) const {
        return (Percent() > other.Percent()) - (Percent() < other.Percent());
    }
};

/// Draws by chances. Those that add up to less than 1 keep their proportions; more than 1 throws.
struct ProbabilityController {
    /// Sorts the slots, likeliest first, and gives the position of the one drawn.
    static int ChoiceRandom(std::vector<BonusItem>& items);
    static int GetRandom(std::span<const float> probabilities);
};

/// Draws a prize and turns the pointer to it.
class DailyBonusController final : public Component {
public:
    std::vector<BonusItem> BonusItems;
    Ref<SceneObject> Arrow;
    Ref<AudioSource> SpineSound, ChoiceEndedSound;
    int BonusGanado = 0; ///< The drawn slot's position.
    bool isRegularSpin = false;
    int id = 0; ///< The drawn prize.

    void ChoiceRandom(bool isRegular);

private:
    Routine turn(float angle, float target);
    void EndRandomChoice();
};

/// The prize wheel's screen: free, stored and bought spins, and the message that names the prize.
class DailyLoginUIController final : public Component {
public:
    static constexpr int spinPrice = 3; ///< In coins.

    Ref<DailyBonusController> refBonus;
    Ref<Button> playBtn, buyspinBtn;
    Ref<SceneObject> rewardPanel;
    Ref<Text> rewardText;
    Ref<Image> rewardImage;
    std::vector<Picture> prizePictures; ///< In order of prize id.
    Ref<Text> spinsCountText;
    int spinsAvailable = 0; ///< The stored spins, without the free one.

    /// "Play", "buySpin" or "Exit".
    void ButtonPressed(std::string_view action);
    void checkAndSpin();
    void spinComplete(int prizeId, bool isRegular);
    void rewardOK();

private:
    void onActivate() override;
    void onFirstFrame() override;
    void onDeactivate() override;
    void lockButtons();
    void showSpins();
};

} // namespace redoubt
