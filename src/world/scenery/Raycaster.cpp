/*
 * Gathers the graphics under a point by repeated raycasts on one canvas, then raises the click of
 * the button that holds each hit; OnStart must have found the raycaster first.
 */
#include "world/scenery/Raycaster.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace game {
namespace {

/// Topmost first. A canvas reports only its topmost graphic, so each one found steps aside for the next.
std::vector<Ref<Graphic>> GraphicsAt(const Canvas& canvas, Vec2 position) {
    std::vector<Ref<Graphic>> hits;
    while (Graphic* hit = canvas.Raycast(position)) {
        hit->raycastTarget = false;
        hits.push_back(hit);
    }
    // Targets are restored only once the search has ended. Restoring one earlier would let the
    // canvas report it again, and the loop would not finish.
    for (const Ref<Graphic> hit : hits) hit->raycastTarget = true;
    return hits;
}

}  // namespace

REGISTER_COMPONENT(Raycaster);

void Raycaster::Describe(Type<Raycaster>& type) {
    type.Base<Component>().Method("Raycast", &Raycaster::Raycast);
}

void Raycaster::OnStart() {
    gRaycaster = &Object().Require<GraphicRaycaster>();
}

void Raycaster::Raycast(Vec2 position) {
    // The list is complete before the first click, so a click handler cannot change which graphics
    // are found.
    const auto hits = GraphicsAt(gRaycaster->Object().Require<Canvas>(), position);
    Log::Info("({}, {})", position.x, position.y);
    for (const Ref<Graphic> hit : hits) {
        Log::Info("{}", hit->Object().Name());
        if (const Button* button = hit->Object().GetInParents<Button>()) button->onClick.Raise();
    }
}

}  // namespace game
