/*
 * Waits for the object viewer to hide and then lets the inventory bar peek.
 */
#include "content/apartments/ViewerPeek.h"

#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

void PeekInventoryWhenViewerHides(const Referable& owner) {
    UIManager::Instance()->objectViewer->HandleEvent.Add(&owner, [owner = &owner](ShowHideEvent event) {
        if (event != ShowHideEvent::OnHide) return;
        UIManager& ui = *UIManager::Instance();
        // Unhooked before the peek, so that later hidings of the viewer do not repeat it.
        ui.objectViewer->HandleEvent.RemoveAll(owner);
        ui.inventory->Peak();
    });
}

}  // namespace game
