/*
 * Collects log lines through a listener while the component is active and draws them as a
 * scrolling panel over the upper part of the screen. The toggle key affects only the drawing:
 * lines are still collected and frames still counted while the panel is hidden. The frame rate is
 * drawn in either case.
 */
#include "foundation/console/console.h"

#include "foundation/console/developer_aids.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {

namespace {

constexpr float panelShare = 0.75f;
// lineHeight sets the content's length, the first visible line and each label's place, so all
// three must go on using it.
constexpr float margin = 10, lineHeight = 12;

} // namespace

void Console::onAlive() {
    backGroundTexture = Utils1::CreateTexture1x1(backGroundColor);
}

void Console::onActivate() {
    listener_.emplace([this](LogKind kind, std::string_view line) { HandleLog(kind, line); });
}

void Console::onFirstFrame() {
    Utils1::CLog("", "Debug", "green");
    sendToAll("OnConsoleStart");
    fpsCalculator.FPS_Start();
}

void Console::onFrame() {
    fpsCalculator.FPS_Update();
    if (input().keyPressed(toggleKey)) showUI_Console = !showUI_Console;
}

void Console::onGui() {
    if (showUI_Console) UI_Console(screen().size);
    UI_Stats(screen().size);
}

void Console::UI_Console(Vec2 screenSize) {
    const float width = screenSize.x - margin, height = screenSize.y * panelShare;
    const float length = lineHeight * static_cast<float>(messages.size());
    gui().picture({0, 0, screenSize.x, height}, backGroundTexture);
    scrollPosition = gui().beginScrollView({margin, margin, width, height - margin}, scrollPosition,
                                           {margin, margin, width, length + margin});
    const auto firstInView = static_cast<std::size_t>(std::max(scrollPosition.y, 0.0f) / lineHeight);
    const auto endOfView = std::min(messages.size(), firstInView + static_cast<std::size_t>(height / lineHeight) + 1);
    for (std::size_t line = firstInView; line < endOfView; ++line) {
        gui().label({margin, margin + lineHeight * static_cast<float>(line), width, lineHeight}, messages[line].message,
                    textStyle);
    }
    gui().endScrollView();
}

void Console::UI_Stats(Vec2 screenSize) {
    gui().label({margin, screenSize.y - 65, 300, 20}, fpsCalculator.output, textStyle);
}

} // namespace redoubt
