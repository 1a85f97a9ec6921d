#pragma once

#include <string>

#include "engine/base/Yaml.h"
#include "engine/text/VectorPath.h"

namespace engine {

/// A one-colour vector picture from assets/icons/.
struct Icon {
    Vec2 size{24};
    VectorPath fill;
    VectorPath stroke;
    float strokeWidth = 2;
};

/// What an image shows: a box when empty, "circle", or an icon by name.
class Sprite {
public:
    Sprite() = default;
    /// Throws for an unknown name.
    Sprite(const std::string& name, SourceLocation where = {});
    Sprite(const char* name) : Sprite(std::string(name)) {}
    static Sprite FromYaml(const Yaml& node);

    const std::string& Name() const { return name_; }
    bool IsCircle() const;
    /// Null for the box and the circle.
    const Icon* GetIcon() const { return icon_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
    const Icon* icon_ = nullptr;
};

}  // namespace engine
