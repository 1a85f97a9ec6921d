/*
 * Turns the layer and tag names of the project file into indices and bit masks. A layer's index is
 * its position in the list, and that index is also its bit in a LayerMask.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Assets.h"
#include "engine/base/Strings.h"
#include "engine/base/Values.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

const Names& LayerNames() {
    // Read once, on the first call; later changes to the project data have no effect.
    static const auto names = Read<Names>(Assets::LoadRaw("project")["layers"]);
    return names;
}

int IndexIn(const Names& names, std::string_view what, std::string_view name, SourceLocation where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) where.Fail(UnknownName(what, name, names));
    return static_cast<int>(found - names.begin());
}

}  // namespace

int Layers::Index(std::string_view name, SourceLocation where) {
    return IndexIn(LayerNames(), "layer", name, where);
}

const std::string& Layers::Name(int layer) {
    // An index outside the list throws, a negative one too, since it converts to a huge unsigned
    // number.
    return LayerNames().at(layer);
}

void Layers::RequireTag(const std::string& tag, SourceLocation where) {
    static const auto tags = Read<Names>(Assets::LoadRaw("project")["tags"]);
    IndexIn(tags, "tag", tag, where);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 3 give 1 | 8 = 9. An empty list gives the empty mask.
    for (const std::string_view name : names) mask = mask | Of(Layers::Index(name));
    return mask;
}

LayerMask LayerMask::FromYaml(const Yaml& node) {
    if (node.IsScalar()) {
        // Both words are tested before the layer names, so a layer called "all" or "none" cannot
        // be picked by name here.
        if (node.AsString() == "all") return All();
        return node.AsString() == "none" ? LayerMask() : Of(Layers::Index(node.AsString(), node.Where()));
    }
    LayerMask mask;
    // Each item is read like a whole mask, so lists may be nested and "all" may stand inside one.
    for (const Yaml& item : node.Items()) mask = mask | FromYaml(item);
    return mask;
}

}  // namespace engine
