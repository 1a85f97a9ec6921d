#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A key light or a lamp. A model takes the brightest key light and the two strongest lamps that reach its layer.
class Light : public Component {
public:
    enum class Kind {
        Key,   ///< Shines along its object's forward axis, from infinitely far.
        Lamp,  ///< Shines all round as far as `range`, and casts no shadows.
    };

    static void Describe(Type<Light>& type);

    void OnEnable() override;
    void OnDisable() override;

    Kind kind = Kind::Key;
    Color color{0.86f, 0.72f, 0.52f, 1};  ///< Linear, unlike the colours of things.
    float intensity = 1;
    float range = 4;  ///< Scales with the object.
    bool shadows = true;
    LayerMask cullingMask = LayerMask::All();
};

}  // namespace engine
