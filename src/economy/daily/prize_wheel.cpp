/*
 * Draws a prize by weighted chance, turns the pointer to it and shows what was won. A press on the
 * screen leads to `DailyBonusController::ChoiceRandom`, which reports the spin to the daily login
 * manager and starts the `turn` routine; when the pointer arrives, the routine hands the prize to
 * `spinComplete`. The prize is thus fixed before the pointer moves, and `onDeactivate` can
 * complete an unsettled spin without waiting for the turn.
 */
#include "economy/daily/prize_wheel.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "economy/adverts/ads_manager.h"
#include "economy/daily/free_spin.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

namespace {

/// Chances that add up to 100 percent may come to a little more than 1 in floats.
constexpr float roundingAllowance = 1e-5f;
constexpr int fewestTurns = 5, mostTurns = 8;
/// Degrees added to the way still to go, without which the pointer would slow down for ever.
constexpr float creep = 2;
constexpr float turnRate = 0.5f;
constexpr float turnStepSeconds = 0.02f;

void play(AudioSource& sound) {
    if (Constants::isSoundOn()) sound.play();
}

} // namespace

int ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items) {
    // The sort changes the caller's list, and the position returned refers to the new order. Slots
    // with equal chances keep their order.
    std::ranges::stable_sort(items, [](const BonusItem& a, const BonusItem& b) { return a.CompareTo(b) > 0; });
    std::vector<float> probabilities;
    for (const BonusItem& item : items) probabilities.push_back(item.Percent());
    return GetRandom(probabilities);
}

int ProbabilityController::GetRandom(std::span<const float> probabilities) {
    const float sum = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f);
    if (sum > 1 + roundingAllowance) throw std::invalid_argument("Overall probability is greater than 1");
    // Scaling by the sum keeps the proportions. With chances 0.2 and 0.6 and a fraction of 0.5,
    // `rest` starts at 0.4, passes the first slot with 0.2 left and stops at the second. The loop
    // cannot go beyond the last slot, which takes whatever rounding leaves over.
    float rest = sum * dice().fraction();
    int index = 0;
    while (index + 1 < std::ssize(probabilities) && rest > probabilities[index]) rest -= probabilities[index++];
    return index;
}

void DailyBonusController::ChoiceRandom(bool isRegular) {
    BonusGanado = ProbabilityController::ChoiceRandom(BonusItems);
    logOldLine("{}", BonusGanado);
    // An empty wheel draws position 0, and `at` then throws before a spin is begun.
    const BonusItem& slot = BonusItems.at(BonusGanado);
    isRegularSpin = isRegular;
    id = slot.ID;
    hub().dailyLoginManager->beginSpin({id, isRegular});
    // Whole turns are added to the slot's angle, so the pointer rests in the same place however
    // many it makes: 5 turns and a slot at 90 degrees give a target of 1890.
    start(turn(Arrow->localAngles().z, 360.0f * static_cast<float>(dice().whole(fewestTurns, mostTurns)) + slot.Angle));
}

Routine DailyBonusController::turn(float angle, float target) {
    // The division is between integers and drops the remainder: 8 slots give 45 degrees, 7 give
    // 51.
    const auto slotWidth = static_cast<float>(360 / BonusItems.size());
    float nextTick = angle + slotWidth;
    while (true) {
        // The step shrinks with the way still to go. At 100 degrees from the target, a frame of
        // 0.02 seconds moves the pointer (100 + 2) * 0.02 * 0.5 = 1.02 degrees.
        angle += (target - angle + creep) * frameTime() * turnRate;
        // The angle itself has to pass the target to end the loop, but the arrow is never shown
        // beyond it.
        Arrow->setLocalAngles({0, 0, std::min(angle, target)});
        if (angle > target) break;
        if (angle >= nextTick) {
            play(*SpineSound);
            // Counting from the present angle gives one sound for a step that crosses several
            // slots.
            nextTick = angle + slotWidth;
        }
        co_await seconds(turnStepSeconds);
    }
    EndRandomChoice();
}

void DailyBonusController::EndRandomChoice() {
    play(*ChoiceEndedSound);
    if (const auto wheelScreen = findFirst<DailyLoginUIController>()) wheelScreen->spinComplete(id, isRegularSpin);
}

void DailyLoginUIController::onActivate() {
    hub().dailyLoginManager->checkForDay();
    showSpins();
}

void DailyLoginUIController::onFirstFrame() {
    if (hub().adsManager) hub().adsManager->LogScreen("Daily Spin Menu-");
}

void DailyLoginUIController::onDeactivate() {
    // A spin that the player walks out on still wins, and its message waits for their return.
    if (const auto spin = hub().dailyLoginManager->unsettledSpin()) spinComplete(spin->prizeId, spin->isRegular);
    feedback::walletChanged();
}

void DailyLoginUIController::ButtonPressed(std::string_view action) {
    if (action == "Exit") {
        feedback::showMainMenu();
    } else if (action == "Play") {
        lockButtons();
        refBonus->ChoiceRandom(true);
    } else if (action == "buySpin") {
        checkAndSpin();
    }
}

void DailyLoginUIController::checkAndSpin() {
    if (hub().storeManager->GetTotalCoinsCount() >= spinPrice) {
        refBonus->ChoiceRandom(false);
        lockButtons();
        hub().storeManager->consumeCoins(spinPrice);
        feedback::walletChanged();
    }
    playButtonClick();
}

void DailyLoginUIController::spinComplete(int prizeId, bool isRegular) {
    hub().dailyLoginManager->settle({prizeId, isRegular});
    rewardText->setText(std::string(WheelPrize::withId(prizeId).message));
    // Prize ids start at 1 and the pictures at 0. An id without a picture throws.
    rewardImage->picture = prizePictures.at(prizeId - 1);
    rewardPanel->setActive(true);
    // This also unlocks the buttons that were locked when the spin began.
    showSpins();
}

void DailyLoginUIController::rewardOK() {
    rewardPanel->setActive(false);
    feedback::claim();
    feedback::walletChanged();
}

void DailyLoginUIController::lockButtons() {
    playBtn->interactable = buyspinBtn->interactable = false;
}

void DailyLoginUIController::showSpins() {
    spinsAvailable = hub().storeManager->GetTotalSpins();
    // The sum is made in 64 bits, so the free spin can be added even to the largest `int` count.
    const auto spins = std::int64_t{spinsAvailable} + hub().dailyLoginManager->isSpinAvailable;
    playBtn->interactable = spinsAvailable > 0 || hub().dailyLoginManager->isSpinAvailable;
    buyspinBtn->interactable = true;
    spinsCountText->setText(format("X {}", spins));
}

} // namespace redoubt
