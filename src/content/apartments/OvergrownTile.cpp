/*
 * Sets up the hall for the number of scale-model pieces in the save before the player arrives. One
 * of four model groups is shown, and listed items and zooms whose phase has been reached are
 * switched off. Nothing here switches an entry on again, so the code relies on the number not
 * going down while the tile lives.
 */
#include "content/apartments/OvergrownTile.h"

#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "foundation/tweens/ModelTween.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/modules/ModuleTween.h"
#include "items/modules/ModuleZoom.h"

namespace game {

REGISTER_COMPONENT(OvergrownTile);

void OvergrownTile::Describe(Type<OvergrownTile>& type) {
    using Self = OvergrownTile;
    type.Base<Tile>()
        .Field("Phase0Models", &Self::Phase0Models, Check::Required)
        .Field("Phase1Models", &Self::Phase1Models, Check::Required)
        .Field("Phase2Models", &Self::Phase2Models, Check::Required)
        .Field("Phase3Models", &Self::Phase3Models, Check::Required)
        .Field("ItemsToDisable", &Self::ItemsToDisable)
        .Field("ZoomsToDisable", &Self::ZoomsToDisable);
}

void OvergrownTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    UpdateTreeModels();
    DisableItems(ApartmentsSave().ScaleModelPiecesAdded);
}

void OvergrownTile::UpdateTreeModels() {
    const int pieces = ApartmentsSave().ScaleModelPiecesAdded;
    const std::array<Ref<SceneObject>, 4> phases = {Phase0Models, Phase1Models, Phase2Models, Phase3Models};
    // The number is used as an index, so just 0 to 3 are valid. Otherwise the groups stay as they
    // are, though DisableItems still runs with that number.
    if (pieces < 0 || pieces >= std::ssize(phases))
        return Log::Warning("Invalid number of scalemodel pieces have been added in the main hall.");
    // With 2 pieces Phase2Models is shown and the other three are hidden.
    for (int phase = 0; phase < std::ssize(phases); ++phase) phases[phase]->SetActive(phase == pieces);
}

void OvergrownTile::DisableItems(int pieces) {
    for (const ItemToDisable& entry : ItemsToDisable) {
        // An entry counts from its phase onward: with 2 pieces, phases 1 and 2 are disabled and 3
        // is left alone.
        if (entry.DisableInPhase > pieces || !entry.Item) continue;
        Item& item = *entry.Item;
        item.SetIsActive(false);
        item.SetActiveCollider(false);
        for (const auto& tween : item.Mods().tweenModules) {
            if (tween->triggerTime != TriggerTime::Immediately) continue;
            // Puts the first immediate tween module straight into its target 0; the break below
            // leaves any later module untouched, even if this one has no tween to show.
            if (!tween->tweensPlay.empty() && tween->tweensPlay.front()) tween->tweensPlay.front()->ShowTarget(0);
            break;
        }
    }
    for (const ItemToDisable& entry : ZoomsToDisable) {
        if (entry.DisableInPhase > pieces || !entry.Item) continue;
        Item& item = *entry.Item;
        item.SetIsActive(false);
        item.SetActiveCollider(false);
        // An open close-up must go along with its item. In portrait its container is removed
        // through the save manager by module id; otherwise the active layout container is hidden
        // for good.
        if (PlatformManager::IsPortrait()) {
            if (const auto zoom = item.Mods().moduleZoom) SaveManager::Instance()->RemoveContainer(zoom->moduleId);
        } else if (item.HasActiveLayoutContainer()) {
            item.layoutContainer->Hide(/*permanent=*/true);
        }
    }
}

}  // namespace game
