/*
 * Puts the lighter in the inventory when the layout is first deactivated, and hides it on later
 * activations. HasTakenLighter in the save links the two methods, so the lighter is given once per
 * save, not once per viewing.
 */
#include "content/apartments/LighterAndCigarettesLayout.h"

#include "content/apartments/ViewerPeek.h"
#include "core/save/CurrentSave.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(LighterAndCigarettesLayout);

void LighterAndCigarettesLayout::Describe(Type<LighterAndCigarettesLayout>& type) {
    type.Base<LayoutItem>()
        .Field("LighterInventoryID", &LighterAndCigarettesLayout::LighterInventoryID)
        .Field("Lighter", &LighterAndCigarettesLayout::Lighter, Check::Required);
}

void LighterAndCigarettesLayout::Activate() {
    if (ApartmentsSave().HasTakenLighter) Lighter->SetActive(false);
}

void LighterAndCigarettesLayout::Deactivate() {
    SaveDataApartments& apartments = ApartmentsSave();
    // Later closings stop here, before anything is added and before the inventory is made to peek.
    if (apartments.HasTakenLighter) return;
    UIManager& ui = *UIManager::Instance();
    ui.inventory->Add(LighterInventoryID, /*itemToZoomOnDragId=*/-1, /*doSave=*/true);
    PeekInventoryWhenViewerHides(*this);
    apartments.HasTakenLighter = true;
}

}  // namespace game
