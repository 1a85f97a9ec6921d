/*
 * Feeds the stain's material every frame with the positions of its corner objects and, if there is
 * a source material, with that one's colour. Nothing is cached, so corners that move are followed
 * at once.
 */
#include "content/apartments/BathRoomDoorStain.h"

#include "engine/render/Material.h"

namespace game {

namespace {

// In the order of the corners array in Update: index 2 pairs corner3 with "_Corner3".
constexpr std::array<const char*, 4> kCornerNames = {"_Corner1", "_Corner2", "_Corner3", "_Corner4"};

}  // namespace

REGISTER_COMPONENT(BathRoomDoorStain);

void BathRoomDoorStain::Describe(Type<BathRoomDoorStain>& type) {
    using Self = BathRoomDoorStain;
    type.Base<Component>()
        .Field("corner1", &Self::corner1)
        .Field("corner2", &Self::corner2)
        .Field("corner3", &Self::corner3)
        .Field("corner4", &Self::corner4)
        .Field("bathroomStainMaterial", &Self::bathroomStainMaterial)
        .Field("ToCopyFadeFrom", &Self::ToCopyFadeFrom);
}

void BathRoomDoorStain::Update() {
    if (!bathroomStainMaterial) return;
    const std::array<Ref<SceneObject>, 4> corners = {corner1, corner2, corner3, corner4};
    for (size_t i = 0; i < corners.size(); ++i) {
        // A corner without an object is skipped, and the material keeps the value it had.
        if (corners[i]) bathroomStainMaterial->SetVector(kCornerNames[i], Vec4(corners[i]->Position(), 0));
    }
    if (ToCopyFadeFrom) bathroomStainMaterial->SetColor(ToCopyFadeFrom->GetColor());
}

}  // namespace game
