/*
 * Holds the log lines and the panel's state between frames. The listener feeds HandleLog, which
 * appends to `messages`, and onGui draws from there.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/console/frame_counter.h"
#include "platform/core/log.h"
#include "platform/input/input_event.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/immediate.h"

namespace redoubt {

/// The developer's view of the log, in a panel that a key toggles, and the frame rate in a corner.
class Console final : public Component {
public:
    struct ConsoleMessage {
        std::string message;
        LogKind type;
    };

    FPS_Calculator fpsCalculator;
    Key toggleKey = Key::BackQuote;
    GuiStyle textStyle{.text = {.size = 11, .align = Align::left, .smallest = 1}};
    Color backGroundColor{0, 0, 0, 0.8f};
    std::vector<ConsoleMessage> messages;
    bool showUI_Console = false;
    // Handed to the scroll view and replaced by its answer at each drawing of the panel.
    Vec2 scrollPosition;

    // The line is copied, because a view need not outlive the call.
    void HandleLog(LogKind kind, std::string_view message) { messages.push_back({std::string(message), kind}); }

private:
    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onGui() override;
    void onDeactivate() override { listener_.reset(); }

    void UI_Console(Vec2 screenSize);
    void UI_Stats(Vec2 screenSize);

    // Made from backGroundColor in onAlive, so a colour set afterwards does not reach it.
    Picture backGroundTexture;
    // Its callback holds a pointer to this console, so it is dropped on deactivation.
    std::optional<LogListener> listener_;
};

} // namespace redoubt
