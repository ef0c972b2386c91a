/*
 * Lays out samples of the interface's controls, writing and icons on one sheet and saves it at
 * three sizes. showSheet builds the scene from three panels, fixes their words, saves the sheet
 * once as it stands, and then saves it again at a small and a wide size with the language list
 * open. The panels share nothing but the sheet that they are added to.
 */
#include "content/theme/theme.h"
#include "platform/scene/find.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

using namespace theme;

// Some controls are put by hand into states that would otherwise need a player, such as locked,
// pressed or partly filled.
void addControls(SceneObject& sheet) {
    SceneObject& box = panel(sheet, "Controls", at(anchor::topLeft, {margin, -margin}, {600, 470}));
    title(box, "Controls");
    // Columns are 189 apart, which leaves 15 between cells 174 wide; a control 363 wide covers two
    // columns and the gap. The depth is counted downwards from the top of the panel, hence the
    // minus.
    const auto cell = [](int column, float depth, Vec2 size = {174, buttonHeight}) {
        return at(anchor::topLeft, {margin + 189 * column, -depth}, size);
    };
    withKey(primaryButton(box, "Play", cell(0, 100), "play"), Key::Enter);
    secondaryButton(box, "Store", cell(1, 100), "store");
    priceButton(box, "Buy", "cash", 1500, cell(2, 100));
    primaryButton(box, "Locked", cell(0, 170), "lock").interactable = false;
    secondaryButton(box, "Pressed", cell(1, 170)).lit = true;
    iconButton(box, "Back", "back", cell(2, 170, Vec2(buttonHeight)));
    // showSheet finds this list by its name, "Language", and opens it, so the two must agree.
    dropdown(box, "Language", cell(2, 244, {174, 44}),
             {"English", "中文", "Français", "Русский", "Deutsch", "한국어", "Indonesia", "日本語", "Nederlands"});
    currencyChip(box, "coin", cell(0, 246, {174, 40})).setText(12500);
    currencyChip(box, "xp", cell(1, 246, {174, 40})).setText(340);
    slider(box, "Slider", cell(0, 304, {363, 36})).setValue(0.6f);
    bar(box, cell(0, 360, {363, 18}), green).setFill(0.8f);
    bar(box, cell(0, 392, {363, 12}), blue).setFill(0.35f);
    Image& dial = image(box, "ui/ring_thick", cell(0, 414, {42, 42}), amber);
    dial.fillFrom = Image::FillFrom::radial;
    dial.setFill(0.7f);
}

void addWriting(SceneObject& sheet) {
    SceneObject& box = panel(sheet, "Writing", at(anchor::topRight, {-margin, -margin}, {600, 470}));
    title(box, "Größe · Шрифт · 文字");
    // Covers coloured markup, Cyrillic, Chinese, Japanese and Korean, so that a missing glyph or a
    // bad line break shows up.
    const char* samples[] = {
        "Hold the bridge until <color=#ffb02e>the convoy</color> has crossed, then fall back to the fortress.",
        "Удерживайте мост, пока не пройдёт колонна, затем отходите к крепости на хребте.",
        "守住大桥，直到车队通过，然后撤回山脊上的要塞。敌人的坦克正从北方逼近，务必小心。",
        "輸送隊が渡り終えるまで橋を守り、その後、尾根の要塞へ後退せよ。敵の戦車に注意。",
        "호송대가 건널 때까지 다리를 지킨 다음 능선의 요새로 후퇴하십시오. 적 전차를 조심하십시오."};
    // Cards 66 high at every 72 leave 6 between them. The fifth starts at 380 and ends at 446,
    // within the panel's 470.
    float depth = 92;
    for (const char* sample : samples) {
        paragraph(card(box, "Sample", alongTop(66, depth, margin)), sample, inset(14, 2, 14, 2), 20, Align::left);
        depth += 72;
    }
}

void addIcons(SceneObject& sheet) {
    SceneObject& box = panel(sheet, "Icons", alongBottom(180, margin, margin));
    const char* names[] = {"coin",     "cash", "xp",    "medical_pack", "armour", "missile", "air_strike", "grenade",
                           "medal",    "star", "lock",  "gift",         "trophy", "tasks",   "calendar",   "wheel",
                           "settings", "home", "store", "video",        "clock",  "skull",   "flag",       "target",
                           "ammo",     "gun",  "knife", "reload",       "sound",  "music",   "language",   "power"};
    int index = 0;
    for (const char* name : names) {
        // Sixteen to a row: number 17 is in column 1 of row 1, at 106 across and 98 down. The 32
        // names fill two rows, and a third would run past the panel's 180.
        icon(box, name, at(anchor::topLeft, {32 + 74 * (index % 16), -24 - 74 * (index / 16)}, {56, 56}));
        ++index;
    }
}

void showSheet(Studio& studio) {
    studio.openScene([](Scene& scene) {
        SceneObject& sheet = backdrop(canvas(scene, "Sheet"), "Backdrop", 0.85f);
        addIcons(sheet);
        addWriting(sheet);
        addControls(sheet);
    });
    // The sheet's words are samples of the look, the same in every language.
    for (const auto& text : findAll<Text>()) text->setTranslatedText(text->text());
    studio.save();
    for (const auto& [suffix, size] : {std::pair{"small", glm::ivec2(800, 480)}, {"large", {2560, 1080}}}) {
        studio.resize(size.x, size.y);
        // The step lets the layout take up the new size before the list is looked for. Escape
        // closes the list again, so that the next size starts with it shut.
        studio.step();
        studio.press("Language");
        studio.save(suffix);
        studio.tap(Key::Escape);
    }
}

const GalleryWing wing([](Exhibits& exhibits) { exhibits["widgets/sheet"] = showSheet; });

} // namespace
} // namespace redoubt
