/*
 * Runs coroutines and delayed calls on behalf of components. Start runs a routine up to its first
 * wait; each wait records itself in the RoutineRun, and ResumeRoutines continues those that are
 * due. Routines that await one another share one run, which remembers the innermost one waiting.
 * Stopping and cancelling only mark an entry, and the passes erase marked entries at their end, so
 * both may be done from inside a running routine or call.
 */
#include "engine/scene/Scheduler.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A started routine, with the chain of routines it awaits.
struct RoutineRun {
    uint64_t id;
    Ref<Component> owner;
    std::optional<Routine> outermost;
    // Reads outermost, so it must be declared after it. The first Resume therefore enters the
    // outermost routine.
    Routine::Coroutine waiting = outermost->coroutine_;
    /// Lives in the waiting coroutine's frame.
    const Wait* wait = nullptr;
    int64_t waitBeganInFrame = 0;
    double dueAt = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || !owner; }

    bool IsDue(bool endOfFrame) const {
        if (endOfFrame || wait->kind == Wait::Kind::EndOfFrame)
            return endOfFrame && wait->kind == Wait::Kind::EndOfFrame;
        // A wait never ends in the frame it began, so even one of zero seconds lasts until a later
        // frame. Waits for the end of the frame were settled above and may end in the same one.
        if (waitBeganInFrame == Time::FrameCount()) return false;
        switch (wait->kind) {
            case Wait::Kind::Seconds: return Time::Now() >= dueAt;
            case Wait::Kind::UnscaledSeconds: return Time::UnscaledNow() >= dueAt;
            case Wait::Kind::Condition: return wait->holds(*wait);
            default: return true;
        }
    }

    void Resume() {
        // Set before resuming, since waits and awaited routines reach the run through the promise.
        outermost->coroutine_.promise().run = this;
        waiting.resume();
        if (!outermost->coroutine_.done()) return;
        // Marks the run for the sweep. Awaiting the finished routine then rethrows a failure that
        // it kept.
        stopped = true;
        Guarded(owner.Get(), [this] { outermost->await_resume(); });
    }
};

namespace {

/// Sums of frame times fall a hair short of the round number they stand for.
constexpr double kSlack = 1e-5;

struct DelayedCall {
    uint64_t id;
    // Emptied when the call is run or cancelled, and such entries are erased after the next pass.
    Handle owner;
    double dueAt;
    Action call;
};

// Shared by routines and delays; the first id handed out is 1.
uint64_t lastId = 0;
// Held by pointer because promises keep the address of their run while the list grows.
std::vector<std::unique_ptr<RoutineRun>> runs;
std::vector<DelayedCall> delayedCalls;

RoutineRun* FindRun(uint64_t id) {
    const auto found = std::ranges::find_if(runs, [id](const auto& run) { return run->id == id; });
    return found == runs.end() ? nullptr : found->get();
}

DelayedCall* FindCall(uint64_t id) {
    const auto found = std::ranges::find(delayedCalls, id, &DelayedCall::id);
    return found == delayedCalls.end() ? nullptr : &*found;
}

void SweepRuns() {
    // Freeing a coroutine runs destructors of its locals, which may start or stop others.
    for (size_t i = 0; i < runs.size(); ++i) {
        // Only the coroutine is freed here and the entry stays, so the list is not being erased
        // from when a destructor starts another routine. A run stopped at an index already passed
        // waits for the next sweep.
        if (runs[i]->IsOver()) runs[i]->outermost.reset();
    }
    std::erase_if(runs, [](const auto& run) { return !run->outermost; });
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) noexcept {
    const promise_type& promise = finished.promise();
    // Continues the awaiting routine at once, within the same Resume: if A awaits B and B awaits
    // C, the end of C goes on in B. A stopped run goes no further, except to carry a failure to
    // the caller. The outermost routine has no caller, so control returns to Resume.
    if (promise.caller && (!promise.run->stopped || promise.failure)) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    coroutine_.promise().caller = caller;
    coroutine_.promise().run = caller.promise().run;
    // A routine may stop its own run and carry on to its next await; the awaited routine is then
    // never entered.
    if (caller.promise().run->stopped) return std::noop_coroutine();
    return coroutine_;
}

void Routine::await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) {
    RoutineRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.wait = this;
    run.waitBeganInFrame = Time::FrameCount();
    // Matters only to the two waits in seconds. Half a second asked for at 10 is due at 10.49999.
    run.dueAt = (kind == Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + seconds - kSlack;
}

bool RoutineId::IsRunning() const {
    const RoutineRun* run = FindRun(value);
    return run && !run->IsOver();
}

void RoutineId::Stop() const {
    if (RoutineRun* run = FindRun(value)) run->stopped = true;
}

bool DelayId::IsPending() const {
    const DelayedCall* call = FindCall(value);
    return call && call->owner.Target();
}

void DelayId::Cancel() const {
    if (DelayedCall* call = FindCall(value)) call->owner = {};
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActive()) {
        Log::Error("{}: cannot start a routine on an inactive object", owner.DebugName());
        return {};
    }
    // Kept in a local because the routine may raise lastId during its first run.
    const RoutineId id{++lastId};
    // Set before the first run, or StopRoutines called from within it would return early.
    owner.hasRunRoutines_ = true;
    runs.emplace_back(new RoutineRun{id.value, &owner, std::move(routine)})->Resume();
    return id;
}

void Scheduler::StopRoutines(const Component& owner) {
    if (!owner.hasRunRoutines_) return;
    for (const auto& run : runs) run->stopped |= run->owner == &owner;
}

DelayId Scheduler::Delay(const Component& owner, float seconds, Action call) {
    delayedCalls.push_back({++lastId, Handle(&owner), Time::Now() + seconds - kSlack, std::move(call)});
    return {lastId};
}

void Scheduler::CancelDelays(const Component& owner) {
    for (DelayedCall& call : delayedCalls) {
        if (call.owner.Target() == &owner) call.owner = {};
    }
}

void Scheduler::RunDelayedCalls() {
    // The count is fixed at the start, so a call added during this pass waits for the next, even
    // with no delay.
    for (size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        if (delayedCalls[i].dueAt > Time::Now()) continue;
        // Owner and call are taken out before running, because the call may add others and move
        // the list's storage.
        const Referable* owner = std::exchange(delayedCalls[i].owner, {}).Target();
        const Action call = std::move(delayedCalls[i].call);
        if (owner && call) Guarded(owner, call);
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner.Target(); });
}

void Scheduler::ResumeRoutines(bool endOfFrame) {
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        try {
            // Inside the try because a wait's condition may throw, which then ends its own routine
            // and lets the others go on.
            if (!run.IsOver() && run.IsDue(endOfFrame)) run.Resume();
        } catch (const std::exception& failure) {
            run.stopped = true;
            LogFailure(run.owner, failure);
        }
    }
    SweepRuns();
}

void Scheduler::Clear() {
    SweepRuns();
    delayedCalls.clear();
}

}  // namespace engine
