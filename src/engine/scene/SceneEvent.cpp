/*
 * Turns calls written in scene data into bound methods and runs them when the event is raised.
 * FromYaml resolves each receiver, then Find picks the method and reads its argument, so that
 * Invoke later needs no lookup by name. Raising runs the bound calls in order and then the
 * listeners added in code.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

const TypeInfo& InfoOf(Referable& target) {
    const auto* component = dynamic_cast<Component*>(&target);
    return component ? component->Info() : TypeOf<SceneObject>();
}

}  // namespace

BoundCall BoundCall::Find(Referable& target, const std::string& name, const Yaml* argument, SourceLocation where,
                          ReadContext* context) {
    // The target comes first, then its components in order; the first one with a matching method
    // wins.
    std::vector<Referable*> candidates{&target};
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) candidates.push_back(component.get());
    }
    const std::vector<std::string> words = Split(name, '.');
    std::vector<std::string> known;
    for (Referable* candidate : candidates) {
        const TypeInfo& type = InfoOf(*candidate);
        // "Door.Open" splits into Door and Open: a candidate that is not a Door is skipped, and
        // its methods stay out of the error message.
        if (words.size() > 1 && !type.IsA(words.front())) continue;
        for (const MethodInfo& method : type.methods) known.push_back(method.name);
        BoundCall call{Handle(candidate), type.FindMethod(words.back(), argument != nullptr)};
        if (!call.method) continue;
        if (!argument) return call;
        if (!call.method->argument) where.Fail(name + " takes no argument");
        call.argument = AnyValue(*call.method->argument);
        ReadValue(*argument, *call.argument.Type(), call.argument.Data(), context);
        return call;
    }
    where.Fail(UnknownName("method of " + target.DebugName(), name, known));
}

void BoundCall::Invoke(const ValueType* offeredType, const void* offered) const {
    Referable* receiver = target.Target();
    if (!receiver) return;
    // The call goes through an untyped address, so it has to be that of the whole object, not of
    // its Referable part.
    void* address = dynamic_cast<void*>(receiver);
    // A bound argument outranks an offered one. An offered value is passed on only if its
    // ValueType is the very same one, since nothing is converted; otherwise the method gets a
    // newly made value of its own type.
    if (argument.Type() || !method->argument) return method->Call(address, argument.Data());
    if (method->argument == offeredType) return method->Call(address, offered);
    method->Call(address, AnyValue(*method->argument).Data());
}

SceneEvent SceneEvent::FromYaml(const Yaml& node, ReadContext& context) {
    SceneEvent event;
    for (const Yaml& call : node.IsMap() ? std::vector{node} : node.Items()) {
        call.AllowKeys({"call", "on", "arg"});
        const Yaml receiver = call.Has("on") ? call["on"] : Yaml::Scalar("self", call.Where());
        Referable& target = *context.Resolve(receiver, ValueTypeOf<Ref<Referable>>());
        event.calls_.push_back(
            BoundCall::Find(target, call["call"].AsString(), call.Find("arg"), call.Where(), &context));
    }
    return event;
}

void SceneEvent::Remap(const Remapping& remap) {
    for (BoundCall& call : calls_) {
        call.target = remap(call.target);
        if (call.argument.Type()) RemapValue(*call.argument.Type(), call.argument.Data(), remap);
    }
}

// Listeners added in code to this event stay, and those of `other` are not taken over.
SceneEvent& SceneEvent::operator=(const SceneEvent& other) {
    calls_ = other.calls_;
    return *this;
}

void SceneEvent::RaiseOffering(const ValueType* type, const void* value) const {
    for (const BoundCall& call : calls_) call.Invoke(type, value);
    Event::Raise();
}

}  // namespace engine
