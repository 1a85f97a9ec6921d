/*
 * Copies the positions of the guide objects into the line renderer of its own object at every
 * update, one point for each guide and in list order.
 */
#include "content/suburbs/LaserPartsGuide.h"

#include "engine/render/LineRenderer.h"

namespace game {

REGISTER_COMPONENT(LaserPartsGuide);

void LaserPartsGuide::Describe(Type<LaserPartsGuide>& type) {
    type.Base<Component>().Field("guides", &LaserPartsGuide::guides);
}

void LaserPartsGuide::OnCreate() {
    _renderer = &Object().Require<LineRenderer>();
}

void LaserPartsGuide::Update() {
    // Without guides the line keeps the points it has.
    if (guides.empty()) return;
    LineRenderer& line = *_renderer;
    line.positions.resize(guides.size());
    for (size_t i = 0; i < guides.size(); ++i) {
        const Vec3 world = guides[i]->Position();
        // A line in local space needs its points relative to this object.
        line.positions[i] = line.useWorldSpace ? world : Object().InverseTransformPoint(world);
    }
}

}  // namespace game
