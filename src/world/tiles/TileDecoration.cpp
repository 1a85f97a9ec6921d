/*
 * Gives the four pictures of a flat tile one material on request; the writer's notes beside them
 * are plain data.
 */
#include "world/tiles/TileDecoration.h"

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace game {

REGISTER_COMPONENT(TileGeneral);
REGISTER_COMPONENT(TileGraphics);

void TileGeneral::Describe(Type<TileGeneral>& type) {
    type.Base<Component>().Field("innerMonologue", &TileGeneral::innerMonologue);
}

void TileGraphics::Describe(Type<TileGraphics>& type) {
    type.Base<Component>()
        .Field("surface", &TileGraphics::surface, Check::Required)
        .Field("border", &TileGraphics::border, Check::Required)
        .Field("ground", &TileGraphics::ground, Check::Required)
        .Field("shadow", &TileGraphics::shadow, Check::Required)
        .Method("ChangeMaterial", &TileGraphics::ChangeMaterial);
}

void TileGraphics::ChangeMaterial(std::shared_ptr<Material> material) {
    // Each picture is handed the same Material object, not a copy. There is no null test, since
    // Describe marks all four fields Required.
    for (const Ref<Drawable> picture : {surface, border, ground, shadow}) picture->SetSharedMaterial(material);
}

}  // namespace game
