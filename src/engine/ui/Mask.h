#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class ClipRegion;

/// Cuts the graphics below its object to the object's rectangle, for the eye and for the pointer.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    bool Contains(Vec2 localPoint) const;
    ClipRegion Region(const Mat4& toPixels) const;

    /// Of the corners; half the size or more makes a disc.
    float radius = 0;
    /// How far inwards from the edge things fade in.
    float softness = 0;
};

}  // namespace engine
