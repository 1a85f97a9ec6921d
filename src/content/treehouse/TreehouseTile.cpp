/*
 * Brings the stain vignette to each tile's own value after arrival, starting from wherever it
 * stands, and turns the view on the first visit to the entrance. The tween belongs to the tile's
 * object, so departure can cancel it.
 */
#include "content/treehouse/TreehouseTile.h"

#include "engine/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

constexpr int kFirstViewOrientation = 2;

}  // namespace

REGISTER_COMPONENT(TreehouseTile);
REGISTER_COMPONENT(TreehouseEntranceTile);

void TreehouseTile::Describe(Type<TreehouseTile>& type) {
    type.Base<Tile>().Field("VignetteValue", &TreehouseTile::VignetteValue);
}

void TreehouseTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    const auto stain = UIManager::Instance()->StainVignette;
    const float current = stain->Current();
    // Between tiles with the same value there is nothing to animate.
    if (current == VignetteValue) return;
    // From 0 to 0.75 takes 3 seconds; from 0.5 to 0.75 takes 2.
    stain->Spread(Object(), current, VignetteValue, current == 0 ? s_vignetteSpawnTime : s_vignetteTransitionTime)
        .Ease(Ease::InOutQuad);
}

void TreehouseTile::ReadyAfterDeparture() {
    Tile::ReadyAfterDeparture();
    // Stops the spread where it is, so that it cannot pull against the one the next tile starts.
    Tween::Cancel(Object());
}

void TreehouseEntranceTile::ReadyBetweenArrival() {
    TreehouseTile::ReadyBetweenArrival();
    // The count is already 1 during the first arrival; later visits keep the orientation they come
    // with.
    if (GetVisitCount() == 1) InteractionManager::Instance()->mover->SetOrientationInstant(kFirstViewOrientation);
}

}  // namespace game
