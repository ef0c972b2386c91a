/*
 * Builds the dialogs that come up over a battle: out of stock, gift, pause and the offer to
 * continue. Each is made once and hidden at first, and the UIController is given a reference by
 * which to show it. The pause, gift and continue screens have a controller of their own on the
 * dialog's root, which their buttons call and whose fields are filled in here; the stock dialog
 * has none and calls the UIController directly.
 */
#include "content/hud/panels.h"
#include "economy/store/store_screen.h"
#include "foundation/sound_controller.h"
#include "interface/hud/pause_screen.h"
#include "interface/hud/screen_effects.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/gift.h"
#include "interface/results/continue_offer.h"
#include "interface/results/result_screens.h"

namespace redoubt {

using namespace theme;

namespace {

Button& clicking(Button& button) {
    // Hands the same button back, so the call can wrap a button and go on to connect what it does.
    button.clicked.connect(playButtonClick);
    return button;
}

/// The left or the right of two buttons along the bottom of a dialog.
Placement half(Vec2 corner, float panelWidth) {
    // The corner's x tells left from right and turns the margin round. Both stop 8 short of the
    // middle, which leaves 16 between them: in a panel of 520, each is 252 less the margin wide.
    return at(corner, {corner.x == 0 ? margin : -margin, margin}, {panelWidth / 2 - margin - 8, buttonHeight});
}

void addStorePopup(SceneObject& parent, UIController& display) {
    constexpr float width = 520;
    const Dialog popup = dialog(parent, "Out of stock", "Out of stock", {width, 340});
    display.storePopUpUI = hidden(popup.root);
    icon(popup.panel, "missile", centred({72, 72}, {-44, 36}));
    icon(popup.panel, "air_strike", centred({72, 72}, {44, 36}));
    paragraph(popup.panel, "You have none left. Get more in the store?", alongBottom(60, 96, margin), 22);
    clicking(withKey(secondaryButton(popup.panel, "Cancel", half(anchor::bottomLeft, width)), Key::Escape))
        .clicked.connect(display, &UIController::storePopUpCancel, 0);
    Button& store = clicking(primaryButton(popup.panel, "Store", half(anchor::bottomRight, width), "store"));
    // Not `OpenInApp`, which would tell even a rich player that they cannot pay.
    store.clicked.connect([&display] {
        display.storePopUpUI->setActive(false);
        // Set before the store opens, so that it already holds when the store comes up.
        display.storeUI->get<StoreUIController>()->checkForTimescale = true;
        display.showStore();
    });
}

void addGiftPopup(SceneObject& parent, UIController& display) {
    const Dialog popup = dialog(parent, "Gift", "A gift for you", {520, 390});
    auto& gift = hidden(popup.root).add<GiftUIController>();
    display.GiftUI = gift;
    image(popup.panel, "ui/rays", centred({190, 190}, {0, 40}), faded(amber, 0.4f)).object().add<Spin>(-20.f);
    icon(popup.panel, "gift", centred({84, 84}, {0, 42}), amber);
    gift.text = paragraph(popup.panel, "", alongBottom(70, 96, margin), 22);

    gift.normalGiftBtnsPanel = addWidget(popup.panel, "Buttons");
    Button& ok =
        withKey(primaryButton(*gift.normalGiftBtnsPanel, "OK", at(anchor::bottom, {0, margin}, {220, buttonHeight})),
                Key::Enter);
    clicking(ok).clicked.connect(gift, &GiftUIController::OkPressed);
    gift.okBtn = ok.object().get<Image>();
    // Lies on the same strip along the bottom as the buttons above, so only one set may show; this
    // one starts hidden.
    gift.withVideoBtnsPanel = hidden(addWidget(popup.panel, "Video buttons"));
    gift.videoBtn =
        icon(*gift.withVideoBtnsPanel, "video", at(anchor::bottomRight, {-margin, margin}, Vec2(buttonHeight)));
}

} // namespace

void addPauseScreen(SceneObject& parent, UIController& display) {
    const Dialog screen = dialog(parent, "Paused", "Paused", {460, 500});
    display.pauseUI = hidden(screen.root);
    auto& pause = screen.root.add<PauseUI>();
    // Closing the store starts the clock, and the pause is still to hold.
    screen.root.add<TimeScaleOnEnable>();

    // Row 0 starts a margin below the title, and each later row lies one button and a gap of 14
    // further down.
    const auto row = [](int index) {
        return alongTop(buttonHeight, titleHeight + margin + index * (buttonHeight + 14), 32);
    };
    withKey(primaryButton(screen.panel, "Resume", row(0), "play"), Key::Escape)
        .clicked.connect(pause, &PauseUI::Resume);
    int index = 1;
    // The first word is both the label and the argument by which UIClicks tells the buttons apart,
    // so a new label would change the action too.
    for (const auto& [action, iconName] : {std::pair{"Replay", "replay"}, {"Store", "store"}, {"Menu", "home"}}) {
        secondaryButton(screen.panel, action, row(index++), iconName).clicked.connect(pause, &BaseUI::UIClicks, action);
    }
    pause.sensitivity = addSensitivity(screen.panel, alongBottom(76, 32, 32));
    pause.sensitivity->changed.connect(pause, &PauseUI::sensitivityChanged);
}

void addContinueOffer(SceneObject& parent, UIController& display) {
    constexpr float width = 580;
    const Dialog screen = dialog(parent, "Continue offer", "Continue?", {width, 440});
    display.retryUI = hidden(screen.root);
    auto& offer = screen.root.add<RetryUIController>();

    const Placement dial = centred({150, 150}, {0, 44});
    image(screen.panel, "ui/ring_thick", dial, ink);
    // Covers the dark ring exactly; as its radial fill shrinks, the dark one shows through and
    // marks the time gone.
    offer.timerSprite = image(screen.panel, "ui/ring_thick", dial, amber);
    offer.timerSprite->fillFrom = Image::FillFrom::radial;
    icon(offer.timerSprite->object(), "health", inset(44), green);
    offer.detail = paragraph(screen.panel, "", alongBottom(64, 104, margin), 22);

    clicking(iconButton(screen.panel, "Give up", "close", at(anchor::topRight, {-margin, -18}, {44, 44})))
        .clicked.connect(offer, &RetryUIController::cancel);
    clicking(secondaryButton(screen.panel, "Watch video", half(anchor::bottomLeft, width), "video"))
        .clicked.connect(offer, &RetryUIController::OnWatchVideo);
    // The price is the controller's own constant, so the button cannot name another sum than the
    // one kept there.
    clicking(priceButton(screen.panel, "Pay to continue", "cash", RetryUIController::price,
                         half(anchor::bottomRight, width)))
        .clicked.connect(offer, &RetryUIController::retryPressed);
}

void addStockPopups(SceneObject& parent, UIController& display) {
    addStorePopup(parent, display);
    addGiftPopup(parent, display);
}

} // namespace redoubt
