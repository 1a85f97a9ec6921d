/*
 * Moves components through their hooks according to their flags, and frees what was destroyed.
 * Refresh compares a component's flags with what its object allows, and creates, enables or stops
 * it. Enabling puts it in pending; StartPending calls OnStart and moves those with frame hooks to
 * ticking, which Tick walks. DestroyLater merely notes the request; Sweep carries it out, with all
 * hooks of a torn down tree run before its objects are deleted.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

struct Ranked {
    int priority;
    Ref<Component> component;
};

/// Enabled since the last StartPending, and those with an Update or LateUpdate. Both by falling priority.
std::vector<Ranked> pending;
std::vector<Ranked> ticking;
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<SceneObject>> tornDown;

void InsertRanked(std::vector<Ranked>& list, Component& component) {
    const int priority = component.Info().priority;
    // Searching for the upper bound puts a newcomer behind its equals: 5 added to 10, 5, 0 goes to
    // the third place. Equal priorities thus run in the order they were enabled.
    list.insert(std::ranges::upper_bound(list, priority, std::greater(), &Ranked::priority), {priority, &component});
}

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::Propagate(SceneObject& object, Components& changed) {
    const bool active = object.activeSelf_ && !object.dormant_ && (!object.parent_ || object.parent_->active_);
    // The children depend on this object through active_ alone, so when it keeps its value nothing
    // below needs a visit.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) Scheduler::StopRoutines(*component);
        changed.emplace_back(component.get());
    }
    for (SceneObject* child : object.children_) Propagate(*child, changed);
}

void Lifecycle::Refresh(std::span<SceneObject* const> roots) {
    // Collects the whole change before calling any hook, because hooks may alter the trees being
    // walked. The references let the loop below work on the list alone.
    Components changed;
    for (SceneObject* root : roots) Propagate(*root, changed);
    // Stable, so among equal priorities a parent's components still come before those of its
    // children.
    std::ranges::stable_sort(changed, std::greater(),
                             [](Ref<Component> component) { return component->Info().priority; });
    for (const Ref<Component> component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    // Any hook may flip the switches again, so each step looks at them afresh.
    const auto mayLive = [&] { return component.object_->active_ && !component.dying_; };
    // The flag is set before the hook runs, so an OnCreate that calls SetEnabled comes back here
    // without being created twice. A disabled component on an active object is created as well,
    // but not enabled.
    if (mayLive() && !std::exchange(component.created_, true)) Call(component, &Component::OnCreate);
    if (!mayLive() || !component.enabled_) return Stop(component);
    // Already running, perhaps because OnCreate led to a nested Refresh that enabled it.
    if (std::exchange(component.running_, true)) return;
    InsertRanked(pending, component);
    Call(component, &Component::OnEnable);
}

void Lifecycle::Stop(Component& component) {
    if (std::exchange(component.running_, false)) Call(component, &Component::OnDisable);
}

void Lifecycle::Finish(Component& component) {
    // Set before the hooks, so nothing they do can enable the component again, and a second
    // request ends here.
    if (std::exchange(component.dying_, true)) return;
    Stop(component);
    if (component.created_) Call(component, &Component::OnDestroy);
    Scheduler::StopRoutines(component);
    Scheduler::CancelDelays(component);
}

void Lifecycle::StartPending() {
    static std::vector<Ranked> batch;
    // An OnStart may enable further components. These land in pending while batch is walked, and
    // the loop goes round until none are left.
    while (!pending.empty()) {
        batch.swap(pending);
        for (const auto& [priority, component] : batch) {
            // It may have been disabled or freed since it was queued. One that was switched off
            // and on again has two entries; started_ and listed_ make the second do nothing.
            if (!component || !component->running_) continue;
            if (!std::exchange(component->started_, true)) Call(*component, &Component::OnStart);
            const bool ticks = component->class_->updates || component->class_->lateUpdates;
            if (ticks && !std::exchange(component->listed_, true)) InsertRanked(ticking, *component);
        }
        batch.clear();
    }
}

void Lifecycle::Tick(bool ComponentClass::*wanted, void (Component::*hook)()) {
    // Gives components enabled since the last call their OnStart before their first Update or
    // LateUpdate.
    StartPending();
    std::erase_if(ticking, [](const Ranked& entry) {
        Component* component = entry.component.Get();
        // The single equals sign is meant: it clears listed_ for a stopped component as its entry
        // is dropped, so StartPending can list it again once it is re-enabled.
        return !component || !(component->listed_ = component->running_);
    });
    for (const Ranked& entry : ticking) {
        Component& component = *entry.component.Get();
        // Looked at again because a hook called earlier in this loop may have stopped it.
        if (component.running_ && component.class_->*wanted) Call(component, hook);
    }
}

void Lifecycle::Update() {
    Tick(&ComponentClass::updates, &Component::Update);
}

void Lifecycle::LateUpdate() {
    Tick(&ComponentClass::lateUpdates, &Component::LateUpdate);
}

void Lifecycle::DestroyLater(SceneObject& object) {
    doomedObjects.emplace_back(&object);
}

void Lifecycle::DestroyLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void Lifecycle::TearDown(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> roots;
    for (const Ref<SceneObject> object : objects) {
        if (!object || std::exchange(object->dying_, true)) continue;
        // Makes the whole tree inactive whatever activeSelf_ says, so the Refresh below disables
        // all of it. Every OnDisable has then run before the first OnDestroy.
        object->dormant_ = true;
        roots.push_back(object.Get());
    }
    Refresh(roots);
    for (SceneObject* root : roots) {
        for (const auto component : root->GetAllInChildren<Component>(Inactive::Include)) Finish(*component);
    }
    for (SceneObject* root : roots) {
        // A root that lies under another doomed root is cut loose too, so each is deleted on its
        // own in Sweep.
        std::erase(root->Siblings(), root);
        root->parent_ = nullptr;
        tornDown.emplace_back(root);
    }
}

void Lifecycle::Sweep() {
    // The hooks may destroy still more, so this repeats until both lists stay empty. Each list is
    // taken out before its walk, which leaves hooks a fresh one to add to.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        TearDown(std::exchange(doomedObjects, {}));
        for (const Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            // Does nothing when the component's object was torn down just above; the component is
            // then merely removed from it.
            Finish(*component);
            auto& siblings = component->object_->components_;
            const auto slot = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Its destructor may look at its siblings, so it leaves the list first.
            const std::unique_ptr<Component> removed = std::move(*slot);
            siblings.erase(slot);
        }
    }
    // Deleted last, because the loop above still reaches into the objects of doomed components.
    for (const Ref<SceneObject> object : std::exchange(tornDown, {})) delete object.Get();
}

}  // namespace engine
