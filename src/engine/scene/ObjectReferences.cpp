/*
 * Turns a textual reference from scene data into the object or component a field wants. Resolve
 * splits the text at the first colon into an address and a component selector. The address is
 * tried as a registered kind, then as a path searched outwards from the referring object; an empty
 * one finds the nearest object that has the component. The result is then fitted to the field's
 * type, and failure at any stage is reported at the reference's place in the data.
 */
#include "engine/scene/ObjectReferences.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

auto& ReferenceKinds() {
    static std::map<std::string, std::function<Referable*(SceneObject&, const std::string&)>> kinds;
    return kinds;
}

/// "Class", or "Class#2" for the second.
Component* FindComponent(const SceneObject& object, const std::string& selector) {
    const std::vector<std::string> words = Split(selector, '#');
    // Counts down over matching components: for "Lock#2" the first match leaves 1 and the second
    // reaches 0 and is returned. Zero or an unreadable number starts at 0, goes negative and so
    // finds nothing.
    int remaining = words.size() > 1 ? ParseInt(words[1]).value_or(0) : 1;
    for (const auto& component : object.Components()) {
        if (component->Info().IsA(words[0]) && --remaining == 0) return component.get();
    }
    return nullptr;
}

SceneObject& ObjectOf(Referable& target) {
    const auto* component = dynamic_cast<Component*>(&target);
    // The cast is unchecked: whatever a reference kind returns has to be a component or a scene
    // object.
    return component ? component->Object() : static_cast<SceneObject&>(target);
}

/// The target itself when it fits the field, otherwise the first that does of its object and that object's components.
Referable* Fit(Referable& target, const ValueType& wanted) {
    if (wanted.accepts(&target)) return &target;
    SceneObject& object = ObjectOf(target);
    if (wanted.accepts(&object)) return &object;
    for (const auto& component : object.Components()) {
        if (wanted.accepts(component.get())) return component.get();
    }
    return nullptr;
}

SceneObject* Follow(SceneObject* object, std::span<const std::string> steps) {
    for (const std::string& step : steps) {
        // Once a step leads nowhere, object stays null through the remaining steps.
        if (object && step != "self") object = step == ".." ? object->Parent() : object->FindChild(step);
    }
    return object;
}

SceneObject* SearchByDepth(std::vector<SceneObject*> queue, const SceneObject* searched,
                           const std::function<SceneObject*(SceneObject&)>& match) {
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    // Appending children at the end visits all objects of one depth before the next, so the
    // shallowest match wins.
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        // Its children are not queued either, so the whole subtree already searched is left out.
        if (object == searched) continue;
        if (SceneObject* found = match(*object)) return found;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

void SceneLoader::AddReferenceKind(const std::string& word,
                                   std::function<Referable*(SceneObject&, const std::string&)> find) {
    // Adding a word again replaces its earlier finder.
    ReferenceKinds()[word] = std::move(find);
}

Referable* ObjectReferences::Resolve(const Yaml& reference, const ValueType& wanted) {
    const std::string& text = reference.AsString();
    const size_t colon = text.find(':');
    // "Hall/Door:Lock#2" gives the address "Hall/Door" and the selector "Lock#2". Without a colon
    // the whole text is the address, as substr up to npos takes everything.
    const std::string address = text.substr(0, colon);
    const std::string selector = colon == text.npos ? "" : text.substr(colon + 1);

    Referable* target = FindByKind(reference, address);
    if (!target && address.empty()) {
        // Yields the object, not the component; the selector is applied to it again below, as for
        // any other address.
        target = FindNearest([&](SceneObject& object) { return FindComponent(object, selector) ? &object : nullptr; });
    } else if (!target) {
        target = FindByPath(address);
    }
    if (!target) {
        std::vector<std::string> names;
        for (SceneObject* root : from_.GetScene().Roots())
            root->Visit([&](SceneObject& object) { names.push_back(object.Name()); });
        reference.Fail(UnknownName("object", text, names));
    }
    // With a selector the named component is the starting point, yet Fit may still move on to its
    // object or a sibling when the field wants another type.
    Referable* chosen = selector.empty() ? target : FindComponent(ObjectOf(*target), selector);
    Referable* fitting = chosen ? Fit(*chosen, wanted) : nullptr;
    if (!fitting)
        reference.Fail(fmt::format("{} has no {}", ObjectOf(*target).Path(), chosen ? wanted.Name() : selector));
    return fitting;
}

Referable* ObjectReferences::FindByKind(const Yaml& reference, const std::string& address) const {
    const size_t space = address.find(' ');
    if (space == address.npos) return nullptr;
    const std::string word = address.substr(0, space);
    const std::string rest = address.substr(space + 1);
    if (word == "prefab") return &SceneLoader::Prefab(rest, reference.Where());
    const auto kind = ReferenceKinds().find(word);
    // An unknown first word is no error: "Front Door" may simply be an object's name, so Resolve
    // goes on to try it as a path.
    if (kind == ReferenceKinds().end()) return nullptr;
    Referable* target = kind->second(from_, rest);
    // A known word that finds nothing fails at once and is not tried as a path.
    if (!target) reference.Fail("there is no " + address);
    return target;
}

SceneObject* ObjectReferences::FindByPath(const std::string& path) const {
    const bool fromRoot = path.starts_with('/');
    // The flag counts as 0 or 1 here, so it drops the leading slash: "/Hall/Door" becomes "Hall"
    // and "Door".
    const std::vector<std::string> steps = Split(path.substr(fromRoot), '/');
    if (steps[0] == "self" || steps[0] == "..") return Follow(&from_, steps);
    return FindNearest([&](SceneObject& object) {
        const bool begins = object.Name() == steps[0] && !(fromRoot && object.Parent());
        // When the first name fits but the rest of the path is absent below it, this gives null
        // and the search goes on to the next object of that name.
        return begins ? Follow(&object, std::span(steps).subspan(1)) : nullptr;
    });
}

SceneObject* ObjectReferences::FindNearest(const std::function<SceneObject*(SceneObject&)>& match) const {
    const SceneObject* searched = nullptr;
    // Widens the search one ancestor at a time. From Door in Hall in House it covers Door's tree,
    // then Hall's without Door, then House's without Hall, so a near namesake beats a distant one.
    for (SceneObject* around = &from_; around; searched = around, around = around->Parent()) {
        if (SceneObject* found = SearchByDepth({around}, searched, match)) return found;
    }
    // By now searched is the topmost ancestor, whose tree is done, so this covers the scene's
    // other roots. Other loaded scenes come last.
    if (SceneObject* found = SearchByDepth(from_.GetScene().Roots(), searched, match)) return found;
    for (const auto& scene : Scenes::Loaded()) {
        if (scene.get() == &from_.GetScene()) continue;
        if (SceneObject* found = SearchByDepth(scene->Roots(), nullptr, match)) return found;
    }
    return nullptr;
}

}  // namespace engine
