/*
 * Keeps the stash behind the kickboard shut until the note from the toy block has been taken.
 * Inspection and the scene's ZoomOnStash each test that save flag for themselves, so neither way
 * in gets around it.
 */
#include "content/apartments/DezuzasHiddenStashZoomItem.h"

#include "core/save/CurrentSave.h"
#include "items/modules/ModuleInteraction.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(DezuzasHiddenStashZoomItem);

void DezuzasHiddenStashZoomItem::Describe(Type<DezuzasHiddenStashZoomItem>& type) {
    type.Base<Item>().Method("ZoomOnStash", &DezuzasHiddenStashZoomItem::ZoomOnStash);
}

bool DezuzasHiddenStashZoomItem::IsInspectPossible() {
    const auto interaction = Interaction();
    // The null test has to come first: an item without an interaction is simply not inspectable.
    return interaction && interaction->IsOrientationPossible(NavigationManager::Instance()->WorldOrientation()) &&
           PossibleInteractionManager::Instance()->CanUserInteractWithItems.Check() &&
           TutorialManager::Instance()->CanInteractWithItem(*this) && ApartmentsSave().HasTakenToyBlockNote;
}

void DezuzasHiddenStashZoomItem::ZoomOnStash() {
    if (!ApartmentsSave().HasTakenToyBlockNote) return;
    // Set before the interaction, so that it plays from the SUCCESS state.
    SetState(Condition::SUCCESS);
    InteractionManager::Instance()->Interact(this, /*fromTile=*/true);
}

}  // namespace game
