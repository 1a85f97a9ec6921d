/*
 * Keeps the running tweens in one list and calls their callbacks as StepAll advances them in the
 * Tweens phase. Start appends a run and returns its id; the chained setters look the run up by
 * that id and change it in place, doing nothing when it is gone. Cancelling only marks a run as
 * ended, and StepAll removes ended ones after its pass.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Frame times are rounded, so sixty sixtieths may fall just short of a second.
constexpr double kTimeSlack = 1e-5;

struct Run {
    uint64_t id;
    Handle owner;
    float seconds;
    std::function<void(float)> apply;
    std::function<float(float)> customEase;
    std::function<void(float)> onUpdate;
    Action onComplete;
    Ease ease = Ease::Linear;
    float delay = 0;
    double elapsed = 0;
    int legs = 1;
    bool pingPong = false;
    bool unscaled = false;
    bool ended = false;

    bool IsLive() const { return !ended && owner.Target(); }
    void Step();
};

/// By ascending id. Ended runs stay until the step is over, so that callbacks may start and cancel freely.
std::vector<std::unique_ptr<Run>> runs;
// The first id given out is 1, so a default Tween with id 0 finds nothing.
uint64_t lastId = 0;

void Run::Step() {
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    const double time = elapsed - delay;
    if (time + kTimeSlack < 0) return;

    // A run without length finishes in its first step past the delay, even when endless, so the
    // division below never meets zero seconds. Otherwise a leg count of zero or less goes on
    // forever.
    const bool finished = legs > 0 ? time + kTimeSlack >= double{seconds} * legs : seconds <= 0;
    // Counted in legs. Finishing pins it to the end of a leg, so the last linear value is exact:
    // 1, or 0 after a ping-pong. With 2-second legs, a ping-pong at 3 seconds has position 1.5 and
    // leg 1, and is half way back.
    const double position = finished ? (pingPong ? 2 : 1) : std::max(time, 0.0) / seconds;
    const double leg = finished ? position - 1 : std::floor(position);
    const bool returning = pingPong && std::fmod(leg, 2) == 1;
    const auto linear = static_cast<float>(returning ? 1 - (position - leg) : position - leg);
    const float progress = customEase ? customEase(linear) : Evaluate(ease, linear);

    if (apply) apply(progress);
    // Asked again after each callback, which may have cancelled the run or destroyed its owner.
    if (onUpdate && IsLive()) onUpdate(progress);
    if (finished && IsLive()) {
        ended = true;
        if (onComplete) onComplete();
    }
}

void StepAll() {
    // The count is taken beforehand, so runs started by a callback wait for the next step. Indices
    // survive the list growing, and each Run stays where it is.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        if (!run.IsLive()) continue;
        try {
            run.Step();
        } catch (const std::exception& failure) {
            // A callback that throws ends its own run and leaves the others going.
            run.ended = true;
            LogFailure(run.owner, failure);
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsLive(); });
}

Run* FindLive(uint64_t id) {
    // The search needs ascending ids: Start appends growing ones, and erasing keeps the order.
    const auto found = std::ranges::lower_bound(runs, id, {}, [](const auto& run) { return run->id; });
    return found != runs.end() && (*found)->id == id && (*found)->IsLive() ? found->get() : nullptr;
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Tweens, StepAll);
    Frame::AddShutdown([] { runs.clear(); });
}

Tween Tween::Start(const Referable* owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.id_ = ++lastId;
    // Negative and NaN lengths become 0.
    runs.push_back(std::make_unique<Run>(Run{tween.id_, Handle(owner), seconds > 0 ? seconds : 0, std::move(apply)}));
    return tween;
}

Tween Tween::DelayedCall(TweenTarget target, float seconds, Action call) {
    return Start(target.Get(), seconds, {}).OnComplete(std::move(call));
}

Tween Tween::DelayedCall(float seconds, Action call) {
    return Start(&Scenes::Main(), seconds, {}).OnComplete(std::move(call));
}

bool Tween::IsAnyMoving() {
    return std::ranges::any_of(
        runs, [](const auto& run) { return run->IsLive() && run->legs > 0 && (run->apply || run->onUpdate); });
}

void Tween::Cancel(TweenTarget target) {
    // Combined with |=, so that runs already ended stay ended.
    for (const auto& run : runs) run->ended |= run->owner.Target() == target.Get();
}

void Tween::CancelAll() {
    for (const auto& run : runs) run->ended = true;
}

bool Tween::IsTweening(TweenTarget target) {
    return std::ranges::any_of(runs,
                               [&](const auto& run) { return !run->ended && run->owner.Target() == target.Get(); });
}

Tween Tween::Ease(engine::Ease ease) const {
    // Has no effect while customEase is set, whichever came first.
    if (Run* run = FindLive(id_)) run->ease = ease;
    return *this;
}

Tween Tween::Ease(std::function<float(float)> ease) const {
    if (Run* run = FindLive(id_)) run->customEase = std::move(ease);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (Run* run = FindLive(id_)) run->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (Run* run = FindLive(id_)) run->unscaled = unscaled;
    return *this;
}

Tween Tween::PingPong(int roundTrips) const {
    if (Run* run = FindLive(id_)) run->pingPong = true;
    // Two legs a round trip: 3 gives 6. kForever gives -2, which is still endless.
    return Loop(2 * roundTrips);
}

Tween Tween::Loop(int times) const {
    if (Run* run = FindLive(id_)) run->legs = times;
    return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> handler) const {
    if (Run* run = FindLive(id_)) run->onUpdate = std::move(handler);
    return *this;
}

Tween Tween::OnComplete(Action handler) const {
    if (Run* run = FindLive(id_)) run->onComplete = std::move(handler);
    return *this;
}

bool Tween::IsRunning() const {
    return FindLive(id_) != nullptr;
}

void Tween::Cancel() const {
    if (Run* run = FindLive(id_)) run->ended = true;
}

}  // namespace engine
