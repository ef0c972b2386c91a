/*
 * Builds the title picture screen, the battle's loading screen on top of it, and the strip of keys
 * that the latter shows. The picture is refitted in every frame, so it goes on covering its parent
 * when the window changes shape. The strip asks the input which key each control has, so it shows
 * the actual bindings apart from the four movement keys, which are fixed.
 */
#include "content/menus/loading_screen.h"

#include "content/theme/theme.h"
#include "platform/input/input.h"
#include "platform/ui/touch_controls.h"

namespace redoubt {
namespace {

class Covering final : public Component {
    void onFrame() override {
        // Takes the larger of the two ratios; the smaller would leave bare strips. A 1600 by 900
        // picture in a room of 1600 by 1200 grows by 4/3 to 2133 by 1200, and of the 533 lost
        // about 160 go at the left and 373 at the right. The picture's size must not be zero.
        const Vec2 shape = object().get<Image>()->picture.size(), room = frameOf(object().parent().get()).size;
        // A wide screen loses more of the ground than of the title, and one as narrow as 4:3 more of the right than
        // of the left, so that the soldier at the left stays whole and the title too.
        object().get<Widget>()->place(at({0.3f, 0.72f}, {}, shape * std::max(room.x / shape.x, room.y / shape.y)));
    }
};

} // namespace

void addControlsGuide(SceneObject& screen) {
    // The name to show, then the control's name as the input knows it.
    constexpr std::pair<const char*, const char*> buttons[] = {{"Fire", "Fire1"},
                                                               {"Aim", "Aim"},
                                                               {"Reload", "Reload"},
                                                               {"Change weapon", "CycleWeapons"},
                                                               {"Run", "Fire2"},
                                                               {"Crouch", "Crouch"},
                                                               {"Jump", "Jump"},
                                                               {"Grenade", "ThrowGrenade"},
                                                               {"Medical pack", "MediPack"}};
    // Tall enough for a name on two lines, such as "Сменить оружие".
    const Vec2 cell{116, 88};

    // Nine buttons and "Move" make ten cells, so the width is 10 * 116 + 28 = 1188, with 14 spare
    // at each end.
    SceneObject& guide =
        theme::card(screen, "Controls", at(anchor::bottom, {0, 20}, {cell.x * (std::size(buttons) + 1) + 28, cell.y}),
                    theme::faded(theme::ink, 0.8f));
    guide.add<OpacityGroup>();
    guide.add<DeviceHint>(DeviceHint::Device::keys);
    int count = 0;
    const auto addCell = [&](const char* action) -> SceneObject& {
        SceneObject& entry = addWidget(guide, action, alongLeft(cell.x, 14 + cell.x * count++));
        theme::paragraph(entry, action, alongBottom(40, 8, 3), 15, Align::top, theme::muted);
        return entry;
    };

    SceneObject& move = addCell("Move");
    // Stepped before each use, so the caps stand at -39, -13, 13 and 39, evenly about the cell's
    // middle.
    float x = -65;
    for (Key key : {Key::W, Key::A, Key::S, Key::D}) theme::keyCap(move, key, anchor::top, {x += 26, -22});
    // A control without a key gets no cell. As the count rises only in addCell, the next one
    // closes up and the room is left at the right end.
    for (const auto& [action, control] : buttons)
        if (const auto key = input().keyFor(control)) theme::keyCap(addCell(action), *key, anchor::top, {0, -22});
}

Image& addCoveringPicture(SceneObject& parent, Picture picture) {
    SceneObject& object = addWidget(parent, "Picture");
    object.add<Covering>();
    return object.add<Image>(std::move(picture));
}

SceneObject& addKeyArtScreen(SceneObject& parent, std::string name) {
    SceneObject& screen = theme::backdrop(parent, std::move(name), 1);
    addCoveringPicture(screen, Picture("menus/key_art"));
    SceneObject& shade = addWidget(screen, "Shade", alongBottom(260));
    // Half a turn puts the dark end of the fade at the bottom.
    theme::image(shade, "ui/fade_down", inset(), theme::ink).object().setLocalAngles({0, 0, 180});
    return screen;
}

SceneObject& addBattleLoadingScreen(SceneObject& parent) {
    SceneObject& screen = addKeyArtScreen(parent, "Loading screen");
    screen.setActive(false);
    addControlsGuide(screen);
    // The guide reaches up to 20 + 88 = 108, so this line clears it by 8.
    theme::heading(screen, "Loading", at(anchor::bottom, {0, 116}, {720, 40}), 30, Align::centre, theme::amber);
    return screen;
}

} // namespace redoubt
