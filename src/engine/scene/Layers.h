#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Yaml.h"

namespace engine {

/// The layers and tags that assets/project.yaml lists. Layer 0 is "Default".
namespace Layers {
/// Throws for an unknown name.
int Index(std::string_view name, SourceLocation where = {});
const std::string& Name(int layer);
void RequireTag(const std::string& tag, SourceLocation where);
}  // namespace Layers

/// A set of layers. Written as a layer's name, a list of names, `all` or `none`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);
    static LayerMask FromYaml(const Yaml& node);

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
