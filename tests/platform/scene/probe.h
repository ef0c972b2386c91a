#pragma once

#include "support/runtime_test.h"

namespace redoubt {

/// Writes each of its hooks into a shared trace as "object.hook", and lets a test act from inside one.
class Probe : public Component {
public:
    static inline PerRun<std::vector<std::string>> trace;
    static std::vector<std::string> takeTrace() { return std::exchange(trace(), {}); }

    std::map<std::string, std::function<void()>> inside;

    void note(const std::string& event) {
        trace().push_back(object().name() + "." + event);
        if (const auto action = inside.find(event); action != inside.end()) action->second();
    }

    Routine ticks(float gap) {
        for (;;) {
            note("routine");
            co_await seconds(gap);
        }
    }

private:
    void onAlive() override { note("alive"); }
    void onActivate() override { note("activate"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onMessage(const Message& message) override { note(std::string(message.name)); }
    void onDeactivate() override { note("deactivate"); }
    void onDestroy() override { note("destroy"); }
};

} // namespace redoubt
