/*
 * Drives a StateMachine for a component and advances the enabled ones once per animation phase.
 * The setters and Play reach the machine through Machine(), which builds it on first use, and
 * names travel as hashes. OnEnable enters the animator in the shared running list, StepAll steps
 * it from there, and OnDisable only changes the machine, leaving the list to StepAll's sweep.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/base/AssetChecks.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

/// In the order they were enabled. Those that have stopped since are dropped after the next step.
std::vector<Ref<Animator>> running;

}  // namespace

REGISTER_COMPONENT(Animator);

ON_STARTUP {
    Frame::AddSystem(FramePhase::Animation, Animator::StepAll);
    Frame::AddShutdown([] { running.clear(); });
}

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Field("states", &Animator::states_)
        .Field("any", &Animator::any_)
        .Field("speed", &Animator::speed_)
        .Field("keepState", &Animator::keepState_)
        .Field("unscaled", &Animator::unscaled_)
        .Method("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); })
        .Method("SetTrue", [](Animator& self, const std::string& name) { self.SetBool(name, true); })
        .Method("SetFalse", [](Animator& self, const std::string& name) { self.SetBool(name, false); })
        .Method("PlayState", [](Animator& self, const std::string& state) { self.Play(state); });
}

int Animator::Hash(std::string_view name) {
    const auto hash = static_cast<int>(StableHash(name));
    // A hash of 0 becomes 1, so 0 is never the hash of a name.
    return hash != 0 ? hash : 1;
}

Animator::Animator() = default;
Animator::~Animator() = default;

StateMachine& Animator::Machine() const {
    // Built on demand, so parameters can be set before the first OnEnable. states_ and any_ must
    // be filled in by then.
    if (!machine_) machine_ = std::make_unique<StateMachine>(states_, any_, Object());
    return *machine_;
}

void Animator::SetTrigger(Name name) {
    Machine().Parameters()[name.hash] = {1, /*isTrigger=*/true};
}

void Animator::SetBool(Name name, bool value) {
    // Truth values and integers share one table: after SetInteger with 5, GetBool returns true for
    // that name.
    SetInteger(name, value);
}

bool Animator::GetBool(Name name) const {
    return GetInteger(name) != 0;
}

void Animator::SetInteger(Name name, int value) {
    Machine().Parameters()[name.hash] = {value};
}

int Animator::GetInteger(Name name) const {
    return Machine().Parameters()[name.hash].value;
}

void Animator::Play(Name state) {
    PlayFrom(state, std::nullopt);
}

void Animator::Play(Name state, float normalizedTime) {
    PlayFrom(state, normalizedTime);
}

void Animator::PlayFrom(Name state, std::optional<float> normalizedTime) {
    if (!Machine().Play(state.hash, normalizedTime))
        Log::Warning("{} has no state with the hash {}", DebugName(), state.hash);
}

int Animator::StateHash() const {
    return Machine().StateHash();
}

float Animator::NormalizedTime() const {
    return Machine().NormalizedTime();
}

bool Animator::IsPlaying() const {
    return Machine().IsPlaying();
}

void Animator::Validate(AssetReport& report) const {
    // Builds a machine only to see whether that fails, and leaves the animator's own untouched.
    report.Try([this] { StateMachine(states_, any_, Object()); });
}

void Animator::OnEnable() {
    Machine().Pose();
    // Switched off and on again between two steps, it is still listed; a second entry would step
    // it twice a frame.
    if (!std::exchange(listed_, true)) running.push_back(this);
}

void Animator::OnDisable() {
    // Without a machine there is nothing to stop, and asking Machine() would build one.
    if (!machine_) return;
    if (keepState_) {
        machine_->Interrupt();
    } else {
        machine_->Reset();
    }
}

bool Animator::IsAnyPlaying() {
    return std::ranges::any_of(running, [](const Ref<Animator>& animator) {
        // The list may still hold animators that were destroyed or disabled since the last sweep.
        return animator && animator->IsActiveAndEnabled() && animator->IsPlaying();
    });
}

void Animator::StepAll() {
    // A step may enable other animators and so make the list grow. Indices survive that where
    // iterators would not, and the fixed count leaves newcomers to the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        Animator* animator = running[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        const float seconds = animator->unscaled_ ? Time::UnscaledDelta() : Time::Delta();
        // A negative speed counts as 0 and holds the animation still.
        Guarded(animator, [&] { animator->Machine().Step(seconds * std::max(animator->speed_, 0.0f)); });
    }
    std::erase_if(running, [](Ref<Animator> animator) {
        // Keeps listed_ true to the list, so that an animator dropped here is entered again by its
        // next OnEnable.
        if (animator) animator->listed_ = animator->IsActiveAndEnabled();
        return !animator || !animator->listed_;
    });
}

}  // namespace engine
