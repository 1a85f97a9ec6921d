/*
 * Resolves the names of tracks to fields of the object tree and keeps one bound field for each
 * target and field. A track's name is taken apart from its end, its path is walked from the root,
 * and the object and its components are searched for the field. The resulting channel points into
 * the rig's own storage, so it must not outlive the rig.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Two alphabets of four, so the position modulo 4 is the component: 'b' is at 6 and gives 2, as
// 'z' does.
constexpr std::string_view kComponentLetters = "xyzwrgba";

/// Takes what follows the last `separator` off `text`; without one, nothing.
std::optional<std::string> TakeLast(std::string& text, char separator) {
    const size_t at = text.rfind(separator);
    if (at == std::string::npos) return std::nullopt;
    std::string last = text.substr(at + 1);
    text.resize(at);
    return last;
}

}  // namespace

SceneObject& Rig::FindObject(const std::string& path, SourceLocation where) const {
    SceneObject* object = &root_;
    for (const std::string& name : Split(path, '/')) {
        // Empty parts and "self" stay where they are, so an empty path is the root itself.
        if (name.empty() || name == "self") continue;
        SceneObject* found = name == ".." ? object->Parent() : object->FindBelow(name);
        if (!found) {
            std::vector<std::string> names;
            object->Visit([&](SceneObject& below) { names.push_back(below.Name()); });
            where.Fail(UnknownName("object below " + object->Name(), name, names));
        }
        object = found;
    }
    return *object;
}

// Suffixes come off from the right: "Lid.at.y+" is relative, has component 1 and field "at", and
// leaves the path "Lid". Changing the order would take "y" for the field.
Rig::Channel Rig::Bind(std::string name, SourceLocation where) {
    const bool relative = name.ends_with('+');
    if (relative) name.pop_back();
    int component = -1;
    if (name.size() > 2 && name[name.size() - 2] == '.' && kComponentLetters.find(name.back()) != std::string::npos) {
        component = static_cast<int>(kComponentLetters.find(name.back()) % 4);
        name.resize(name.size() - 2);
    }
    std::optional<std::string> fieldName = TakeLast(name, '.');
    // Without a dot the whole rest is the field, and the emptied name makes the path lead to the
    // root.
    if (!fieldName) fieldName = std::exchange(name, {});
    const std::string className = TakeLast(name, ':').value_or("");

    AnimatedField& field = BindField(FindObject(name, where), className, *fieldName, where);
    if (component >= field.Width()) where.Fail("'" + *fieldName + "' has no such component");
    if (relative && field.Width() == 0) where.Fail("nothing can be added to '" + *fieldName + "'");
    // For a field of width 3, no component gives 0 and 3, while ".y" gives 1 and 1. Width 0 gives
    // a count of 0, so nothing is claimed below.
    const Channel channel{&field, std::max(component, 0), component < 0 ? field.Width() : 1, relative};
    for (int i = 0; i < channel.componentCount; ++i) field.Claim(channel.firstComponent + i);
    return channel;
}

AnimatedField& Rig::BindField(SceneObject& object, const std::string& className, const std::string& name,
                              SourceLocation where) {
    struct Holder {
        Referable* target;
        void* address;
        const TypeInfo* type;
    };
    // The object comes before its components, and the first holder with the field wins. A class
    // name narrows the search when several have one of that name.
    std::vector<Holder> holders{{&object, &object, &TypeOf<SceneObject>()}};
    for (const auto& component : object.Components())
        holders.push_back({component.get(), component->Address(), &component->Info()});

    std::vector<std::string> known;
    for (const auto& [target, address, type] : holders) {
        if (!className.empty() && !type->IsA(className)) continue;
        if (const FieldInfo* field = type->FindField(name)) {
            for (AnimatedField& bound : fields_) {
                // Tracks on the same field share one entry, so "at.x" and "at.y" add to a single
                // pose.
                if (bound.Is(*target, *field)) return bound;
            }
            // Channels keep pointers to these entries. A deque does not move its elements when it
            // grows at the end, as a vector would.
            return fields_.emplace_back(*target, address, *field);
        }
        for (const FieldInfo& field : type->fields) known.push_back(field.name);
    }
    where.Fail(known.empty() ? object.Name() + " has no " + className
                             : UnknownName("field of " + object.Name(), name, known));
}

}  // namespace engine
