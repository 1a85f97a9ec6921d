#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace engine {
class Camera;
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
    /// The tween belongs to `owner`, and is cancelled with it.
    Tween Spread(SceneObject& owner, float from, float to, float seconds);

    std::vector<StainMaterial> stainMaterials;
    /// Draws the stain while it only frames the tile, so that texts and close-ups stay dry. May be empty.
    Ref<Camera> framingCamera;
    /// Draws it once it closes over the screen.
    Ref<Camera> coveringCamera;

private:
    float _current = 0;
};

}  // namespace game
