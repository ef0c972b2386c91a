#pragma once

#include "interface/results/result_screens.h"

namespace redoubt {

/// The battle's pause screen: the common buttons, and the look sensitivity, which applies on resuming.
class PauseUI final : public BaseUI {
public:
    Ref<Slider> sensitivity;

    void sensitivityChanged();
    void Resume();

private:
    void onFirstFrame() override;
};

} // namespace redoubt
