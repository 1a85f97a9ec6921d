/*
 * Drives one turn of the world in a fixed order and lets libraries hook into it. AddSystem and
 * AddShutdown fill lists of plain functions, which Step and Shutdown run in the order they were
 * added. Hooks, delayed calls and routines run between the phases, while freeing objects and
 * changing scenes wait until the end of the frame.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace engine::Frame {
namespace {

using Steps = std::vector<void (*)()>;

Steps& SystemsOf(FramePhase phase) {
    // Count is the array's size and no phase of its own: passing it makes at() throw.
    static std::array<Steps, static_cast<size_t>(FramePhase::Count)> systems;
    return systems.at(static_cast<size_t>(phase));
}

Steps& Shutdowns() {
    static Steps shutdowns;
    return shutdowns;
}

void Run(FramePhase phase) {
    for (const auto step : SystemsOf(phase)) Guarded(nullptr, step);
}

void TellAll(const std::function<void(Component&)>& tell) {
    for (const Ref<Component> component : Scenes::FindComponents<Component>()) {
        // Components that were never created have had no OnCreate, so they are not told.
        if (component->IsCreated()) Guarded(component.Get(), [&] { tell(*component); });
    }
}

}  // namespace

void Step(float seconds, const Action& draw) {
    Time::Advance(seconds);
    Log::DeliverPending();
    Lifecycle::StartPending();
    Run(FramePhase::Input);
    Run(FramePhase::Interface);
    Run(FramePhase::Pointer);
    Lifecycle::Update();
    Scheduler::RunDelayedCalls();
    Scheduler::ResumeRoutines(/*endOfFrame=*/false);
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    Run(FramePhase::Physics);
    Lifecycle::LateUpdate();
    // Components enabled since LateUpdate began get their OnStart here, before they are laid out
    // and drawn for the first time.
    Lifecycle::StartPending();
    Run(FramePhase::Layout);
    Run(FramePhase::Audio);
    if (draw) Guarded(nullptr, draw);
    Scheduler::ResumeRoutines(/*endOfFrame=*/true);
    // Comes after the end-of-frame routines, so what was destroyed during the frame can still be
    // reached by them and by draw.
    Lifecycle::Sweep();
    Scenes::CompleteRequests();
}

void AddSystem(FramePhase phase, void (*step)()) {
    SystemsOf(phase).push_back(step);
}

void AddShutdown(void (*shutdown)()) {
    Shutdowns().push_back(shutdown);
}

void NotifyFocus(bool focused) {
    TellAll([=](Component& component) { component.OnApplicationFocus(focused); });
}

void NotifyPause(bool paused) {
    TellAll([=](Component& component) { component.OnApplicationPause(paused); });
}

// The order matters: the quit hooks need living components, and unloading may run hooks that
// schedule more work, which Clear then drops. The libraries forget their state after that.
void Shutdown() {
    TellAll(&Component::OnApplicationQuit);
    Scenes::UnloadAll();
    Scheduler::Clear();
    for (const auto shutdown : Shutdowns()) Guarded(nullptr, shutdown);
    Scenes::ReleaseUnusedResources();
    // Otherwise a run that ended slowed or paused would pass its time scale on to the next.
    Time::SetScale(1);
}

}  // namespace engine::Frame
