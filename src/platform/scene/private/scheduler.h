#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

/// A delayed call, a repeating call or a running routine.
struct Job : std::enable_shared_from_this<Job> {
    Component* owner = nullptr; ///< Null for the runtime's own calls, which cannot fail.
    bool isRoutine = false;
    bool ended = false;

    std::string name;
    std::function<void()> call;
    float interval = -1; ///< Below 0 for a call made once.

    Routine routine;
    /// Where the routine stands, which may be inside one that it awaits.
    std::coroutine_handle<> resumePoint;
};

/// Runs delayed calls and the waits of routines, by due time and then in order of request.
class Scheduler {
public:
    void call(Component* owner, std::string_view name, float delay, float interval, std::function<void()> call);
    void start(Component& owner, Routine routine);
    void wait(Job& routine, Wait wait);
    /// Ends the owner's jobs that pass the test, even one that is running.
    static void end(Component& owner, const std::function<bool(const Job&)>& test);

    /// What is requested from inside waits for a later frame, so a frame always ends.
    void runDue();

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::int64_t frame;
        std::weak_ptr<Job> job;

        bool operator>(const Entry& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    Entry entry(Job& job, double due);
    std::vector<Entry> takeDue();
    void runCall(Job& job, double due);
    static void resume(Job& job);
    void finish(Job& job);

    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> timed_;
    std::vector<Entry> frameWaits_;
    /// Components hold their own jobs; these have no owner.
    std::vector<std::shared_ptr<Job>> ownJobs_;
    std::uint64_t requests_ = 0;
};

Scheduler& scheduler();

} // namespace redoubt
