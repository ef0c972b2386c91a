#pragma once

#include <memory>
#include <optional>

#include "platform/assets/image_file.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/input/input_event.h"
#include "platform/scene/runtime.h"

namespace redoubt {

class Renderer;
class Window;

/// The real game with no window and a throw-away save. It opens no scene by itself.
class GameRun {
public:
    static constexpr float frame = 1.0f / 30;

    explicit GameRun(std::uint64_t seed, SoundOutput sound = SoundOutput::none);
    ~GameRun();

    void step(int frames = 1);
    /// Steps as many frames as cover that much real time.
    void runFor(float seconds);
    /// Steps until the condition holds; false when it has not after `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, float limit = 30);

    /// Each of these sends its events and steps until they have been read.
    void tap(Key key);
    void click(Vec2 screenPoint);
    /// Clicks the control of that name; false when none can be reached.
    bool press(std::string_view control);

    /// Made on first use, since a run that nobody looks at needs no OpenGL.
    Renderer& renderer();
    /// The screen as a player would see it now.
    Bitmap capture();

    int errors() const { return errors_; }

private:
    /// Shows every advert at once, and to its end.
    class ObligingHost final : public Host {
        void ShowVideoAD(int placement) override { finishedAdvert = placement; }

    public:
        std::optional<int> finishedAdvert;
    };

    int errors_ = 0;
    LogListener listener_;
    ObligingHost host_;
    Runtime runtime_;
    std::unique_ptr<Window> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace redoubt
