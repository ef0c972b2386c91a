#pragma once

#include "interface/menus/link_screen.h"

namespace redoubt {

/// Asks whether the player really wants to quit.
class ExitUIController final : public LinkScreen {
public:
    Ref<Widget> bottomBtns;
    Ref<Widget> topBar;
    Ref<Widget> description; ///< Carries the question's text.

    void YesPressed();
    void NoPressed();
    void ExitClicked(std::string_view action);
    void PlayAnimation();

private:
    void onAlive() override { rememberPlaces({bottomBtns, topBar, hotGames}); }
    void onActivate() override;
    void onDeactivate() override;
};

} // namespace redoubt
