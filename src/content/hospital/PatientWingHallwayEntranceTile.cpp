/*
 * Dresses the wing's first tile for the present floor, with one set of assets and close-ups for
 * floor 0 and another for the rest. Assets are switched before the player arrives, close-ups only
 * after arrival, and both sets of close-ups are switched off before departure. In portrait a
 * close-up is a hotspot held by the discovery manager; otherwise only its open container needs
 * hiding.
 */
#include "content/hospital/PatientWingHallwayEntranceTile.h"

#include "content/hospital/PatientWing.h"
#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/ZoomDiscoveryManager.h"

namespace game {

REGISTER_COMPONENT(PatientWingHallwayEntranceTile);

void PatientWingHallwayEntranceTile::Describe(Type<PatientWingHallwayEntranceTile>& type) {
    using Self = PatientWingHallwayEntranceTile;
    type.Base<CapsuleTile>()
        .Field("TileWithDoorAssets", &Self::TileWithDoorAssets, Check::Required)
        .Field("TileWithoutDoorAssets", &Self::TileWithoutDoorAssets, Check::Required)
        .Field("TileWithDoorZooms", &Self::TileWithDoorZooms)
        .Field("TileWithoutDoorZooms", &Self::TileWithoutDoorZooms);
}

void PatientWingHallwayEntranceTile::ReadyBeforeArrival() {
    CapsuleTile::ReadyBeforeArrival();
    const bool groundFloor = PatientWing::Floor() == 0;
    TileWithDoorAssets->SetActive(groundFloor);
    TileWithoutDoorAssets->SetActive(!groundFloor);
}

// On the other floors the capsule is hidden outright, and the base class's own choice is not
// consulted.
void PatientWingHallwayEntranceTile::ShowCorrectCapsule() {
    if (PatientWing::Floor() == 0) return CapsuleTile::ShowCorrectCapsule();
    HideCapsule();
}

// Does not call the base version, so a change to the base hook has to be carried over here by
// hand.
void PatientWingHallwayEntranceTile::ReadyAfterArrival() {
    // The base hook, less its loading of the close-ups' hotspots.
    if (tileAction) {
        checkForPreferedOrientation ? PreHandleTileAction() : HandleTileAction();
    } else {
        PlayTriggeredItems(true, TilePhase::AfterArrival);
        const auto utility = UtilityManager::Instance();
        // The monologue is held back in preview mode and in the expo's idle mode; the triggered
        // items above still play.
        if (!utility->previewmode && !utility->expoIdleMode) HandleTileMonologue();
    }
    SetIsArriving(false);
    const bool groundFloor = PatientWing::Floor() == 0;
    // Both lists are set each time, one on and the other off, so no close-up of the other floors'
    // look stays behind.
    SetZoomsActive(TileWithDoorZooms, groundFloor);
    SetZoomsActive(TileWithoutDoorZooms, !groundFloor);
}

void PatientWingHallwayEntranceTile::ReadyBeforeDeparture() {
    CapsuleTile::ReadyBeforeDeparture();
    SetZoomsActive(TileWithDoorZooms, false);
    SetZoomsActive(TileWithoutDoorZooms, false);
}

void PatientWingHallwayEntranceTile::SetZoomsActive(const std::vector<Ref<Item>>& items, bool setActive) {
    for (const auto& item : items) SetZoomActive(item, setActive);
}

void PatientWingHallwayEntranceTile::SetZoomActive(Ref<Item> itemWithZoom, bool setActive) {
    if (PlatformManager::IsPortrait()) {
        ZoomDiscoveryManager& discovery = *ZoomDiscoveryManager::Instance();
        const Ref<ModuleZoom> zoom = itemWithZoom->Mods().moduleZoom;
        // Does nothing when the hotspot is already in the wanted state, so repeated calls neither
        // add it twice nor remove one that is absent. An item without a zoom module is passed
        // over.
        if (!zoom || setActive == discovery.HasHotspot(zoom)) return;
        if (!setActive) return discovery.RemoveHotspot(zoom);
        // A hotspot is offered only for a close-up the save already knows; an undiscovered one
        // stays unlisted.
        if (IsZoomDiscovered(zoom->moduleId)) discovery.AddHotspot(zoom);
        return;
    }
    // Outside portrait, switching on needs no work. Switching off closes a container that is still
    // open, and not for good.
    if (!setActive && itemWithZoom->HasActiveLayoutContainer())
        itemWithZoom->layoutContainer->Hide(/*permanent=*/false);
}

bool PatientWingHallwayEntranceTile::IsZoomDiscovered(int moduleId) {
    // The save's list may hold null entries, which are skipped; an empty list means that nothing
    // is discovered.
    return std::ranges::any_of(CurrentSave().containers, [moduleId](const auto& container) {
        return container && container->zoomId == moduleId;
    });
}

}  // namespace game
