#include "world/tiles/WallFading.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "world/data/Coordinate.h"

namespace game::WallFading {
namespace {

constexpr float kInvisibleBelow = 0.2f;

/// How far round from the back left that side stands, in quarter turns from 0 up to 4.
float QuartersRound(float globalAngle, int orientation) {
    return Repeat(globalAngle + orientation * kQuarterTurn, 360) / kQuarterTurn;
}

/// Fades out over the second quarter, and back in over the quarter that begins at `returnsAt`.
float Visibility(float quarters, float returnsAt) {
    return Clamp01(std::max(2 - quarters, quarters - returnsAt));
}

bool IsNumbered(const std::string& name, std::string_view stem) {
    return name.size() == stem.size() + 1 && name.starts_with(stem) && name.back() >= '0' && name.back() <= '3';
}

bool GiveMaterials(SceneObject& object, std::string pillar) {
    if (IsNumbered(object.Name(), "Pillar")) pillar = object.Name();
    const std::string& layer = Layers::Name(object.Layer());
    const std::string& material = IsNumbered(layer, "Wall") ? layer : pillar;

    bool fades = !material.empty();
    for (const Ref<MeshRenderer> renderer : object.GetAll<MeshRenderer>()) {
        // A model made only of glowing or glass shapes still fades; one given a material of its own does not.
        const bool hasOwnLook = renderer->HasGivenMaterial() && renderer->SharedMaterial() != Material::Load("lit");
        if (fades && !hasOwnLook) renderer->SetSharedMaterial(Material::Load(material));
    }
    for (SceneObject* child : object.Children()) fades |= GiveMaterials(*child, pillar);
    return fades;
}

}  // namespace

float WallVisibility(float globalAngle, int orientation) {
    return Visibility(QuartersRound(globalAngle, orientation), 3);
}

float PillarVisibility(float globalAngle, int orientation) {
    return Visibility(QuartersRound(globalAngle, orientation), 2);
}

float Opacity(float visibility) {
    return InverseLerp(kInvisibleBelow, 1, visibility);
}

bool Prepare(SceneObject& tile) {
    return GiveMaterials(tile, "");
}

}  // namespace game::WallFading
