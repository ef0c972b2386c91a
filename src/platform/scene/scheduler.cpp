/*
 * Runs delayed calls, repeating calls and coroutines, all as jobs. The owning component, or the
 * scheduler for calls without an owner, holds the job, while the queues hold weak entries, so
 * dropping a job from its list is enough to cancel it. runDue collects what is due, then runs each
 * call or resumes each routine, which queues itself again through Wait.
 */
#include "platform/scene/private/scheduler.h"

#include <algorithm>

namespace redoubt {

// A nested routine shares its caller's job and remembers the caller. Returning the handle passes
// control straight into it.
Routine::Handle Routine::await_suspend(Handle caller) {
    handle_.promise().job = caller.promise().job;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
    Job& job = *routine.promise().job;
    // This is the innermost routine that is waiting, so resuming the job continues there and not
    // in the outermost one.
    job.resumePoint = routine;
    scheduler().wait(job, *this);
}

// A negative interval means the call runs once; zero or more repeats it.
void Scheduler::call(Component* owner, std::string_view name, float delay, float interval, std::function<void()> call) {
    const auto job = std::make_shared<Job>();
    job->owner = owner;
    job->name = name;
    job->call = std::move(call);
    job->interval = interval;
    (owner ? owner->jobs_ : ownJobs_).push_back(job);
    timed_.push(entry(*job, preciseNow() + std::max(delay, 0.0f)));
}

void Scheduler::start(Component& owner, Routine routine) {
    const auto job = std::make_shared<Job>();
    job->owner = &owner;
    job->isRoutine = true;
    job->resumePoint = routine.handle_;
    routine.handle_.promise().job = job.get();
    job->routine = std::move(routine);
    owner.jobs_.push_back(job);
    // The routine runs here up to its first wait. The local pointer keeps the job alive should it
    // finish at once and leave the owner's list.
    resume(*job);
}

void Scheduler::wait(Job& routine, Wait wait) {
    if (wait.oneFrame)
        frameWaits_.push_back(entry(routine, preciseNow()));
    else
        timed_.push(entry(routine, preciseNow() + std::max(wait.seconds, 0.0f)));
}

void Scheduler::end(Component& owner, const std::function<bool(const Job&)>& test) {
    // Freed only once the list is whole again, since freeing a routine runs the destructors of its locals.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : owner.jobs_) {
        if (!test(*job)) continue;
        job->ended = true;
        ended.push_back(std::move(job));
    }
    std::erase(owner.jobs_, nullptr);
}

void Scheduler::runDue() {
    for (const Entry& due : takeDue()) {
        // The lock keeps the job alive even if it cancels itself while running. An earlier job in
        // the same batch may have ended this one, hence the test.
        const std::shared_ptr<Job> job = due.job.lock();
        if (!job || job->ended) continue;
        if (job->isRoutine)
            resume(*job);
        else
            runCall(*job, due.due);
    }
}

Scheduler::Entry Scheduler::entry(Job& job, double due) {
    return {due, requests_++, frameCount(), job.weak_from_this()};
}

std::vector<Scheduler::Entry> Scheduler::takeDue() {
    // Entries are appended in frame order, so those before the first of this frame are due. With
    // frames 7, 7 and 8 in frame 8, two are taken and the third waits.
    const auto fromThisFrame = std::ranges::find(frameWaits_, frameCount(), &Entry::frame);
    std::vector<Entry> due(frameWaits_.begin(), fromThisFrame);
    frameWaits_.erase(frameWaits_.begin(), fromThisFrame);

    // While the frame time is zero, timed entries stay queued, but one-frame waits go on.
    for (; frameTime() > 0 && !timed_.empty() && timed_.top().due <= preciseNow() + timeTolerance; timed_.pop())
        due.push_back(timed_.top());
    std::ranges::sort(due, [](const Entry& a, const Entry& b) { return b > a; });
    return due;
}

void Scheduler::runCall(Job& job, double due) {
    // Due at 1.0 with interval 0.5 and run at 1.1, the next is at 1.5, not 1.6; with interval 0.05
    // it is at 1.1. This comes before the call, so the call can still cancel its own repetition.
    if (job.interval >= 0)
        // Counting from the due time keeps the beat; a beat shorter than a frame does not pile up.
        timed_.push(entry(job, std::max(due + job.interval, preciseNow())));
    else
        finish(job);

    if (job.owner)
        job.owner->guarded(job.call);
    else
        job.call();
}

void Scheduler::resume(Job& job) {
    job.resumePoint.resume();
    if (!job.routine.handle_.done()) return;
    end(*job.owner, [&](const Job& other) { return &other == &job; });
    // await_resume rethrows what the routine threw, here inside the owner's guard.
    job.owner->guarded([&] { job.routine.await_resume(); });
}

void Scheduler::finish(Job& job) {
    job.ended = true;
    std::erase(job.owner ? job.owner->jobs_ : ownJobs_, job.shared_from_this());
}

} // namespace redoubt
