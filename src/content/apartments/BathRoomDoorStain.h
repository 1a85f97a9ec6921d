#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// Keeps the stain on the bathroom door between its four corners, and lets it fade with another material.
class BathRoomDoorStain : public Component {
public:
    static void Describe(Type<BathRoomDoorStain>& type);

    void Update() override;

    Ref<SceneObject> corner1;
    Ref<SceneObject> corner2;
    Ref<SceneObject> corner3;
    Ref<SceneObject> corner4;
    std::shared_ptr<Material> bathroomStainMaterial;
    /// May be none; its "_Color" is the stain's.
    std::shared_ptr<Material> ToCopyFadeFrom;
};

}  // namespace game
