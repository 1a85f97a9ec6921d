/*
 * Passes a component's requests on to Lifecycle and Scheduler, which do the work, and keeps the
 * table of component classes by name. Classes enter the table at startup through
 * REGISTER_COMPONENT, and Named looks them up afterwards.
 */
#include "engine/scene/Component.h"

#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Built on first use, because registrations run at startup from several source files, whose order
// C++ does not fix.
auto& Classes() {
    static std::map<std::string, const ComponentClass*> classes;
    return classes;
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

const TypeInfo& Component::Info() const {
    return class_->info();
}

std::string Component::DebugName() const {
    return Info().name + " on " + object_->Path();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation the flag is merely stored; Lifecycle reads it when the object first becomes
    // active. Afterwards OnEnable or OnDisable may run inside this call.
    if (created_) Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutines(*this);
}

DelayId Component::Delay(float seconds, Action call) {
    return Scheduler::Delay(*this, seconds, std::move(call));
}

void Component::CancelDelays() {
    Scheduler::CancelDelays(*this);
}

// The table keeps the address, so the description must live as long as the program, as the static
// one from Of does.
void ComponentClass::Register(const std::string& name, const ComponentClass& description) {
    if (!Classes().emplace(name, &description).second)
        throw std::logic_error("two component classes are called " + name);
}

const ComponentClass& ComponentClass::Named(const std::string& name, SourceLocation where) {
    if (const auto found = Classes().find(name); found != Classes().end()) return *found->second;
    // Gathers the known names just for the error message.
    std::vector<std::string> names;
    for (const auto& [known, description] : Classes()) names.push_back(known);
    where.Fail(UnknownName("class", name, names));
}

}  // namespace engine
