#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace redoubt {

/// A running runtime with no window, on a throw-away save. A logged error that the test does not take fails it.
class RuntimeTest : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 30;

    RuntimeTest();
    ~RuntimeTest() override;

    /// Quits and starts again on the same save, with `options` as they are now.
    void restart();

    void step(int frames = 1);
    /// Steps as many frames as cover that much real time.
    void runFor(float realSeconds);
    /// Steps until the condition holds; false when it has not after `limit` seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 10);

    /// Loads a scene that `build` makes, in place of the open ones, and steps through its first frame.
    void openScene(SceneBuilder build);

    /// A new active object with one component, which `setUp` fills before it comes alive.
    template <class T, class SetUp = void (*)(T&)>
    T& spawn(SetUp setUp = [](T&) {}) {
        return *instantiate({"Test object", [&](SceneObject& object) { setUp(object.add<T>()); }}).template get<T>();
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    /// Whether any line of any kind held that text.
    bool logged(std::string_view text) const;

    RuntimeOptions options;
    /// The wall clock, which moves only when the test moves it.
    std::chrono::system_clock::time_point wallTime;

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    LogListener listener_;
    std::filesystem::path folder_;
    std::optional<Runtime> runtime_;
};

} // namespace redoubt
