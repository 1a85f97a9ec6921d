#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// The water stain that closes in from the edges of the screen.
class BathroomDoorStainFader : public Component {
public:
    /// A material of the stain, and how far it has spread at Current 0 and 1.
    struct StainMaterial {
        static void Describe(Type<StainMaterial>& type);

        std::shared_ptr<Material> material;
        float min = 0;
        float max = 1;
    };

    static void Describe(Type<BathroomDoorStainFader>& type);

    float Current() const { return _current; }
    /// The object is active exactly while the value is not 0.
    void SetCurrent(float value);

    std::vector<StainMaterial> stainMaterials;

private:
    float _current = 0;
};

}  // namespace game
