/*
 * Three garden items that act once they are used or a clip has ended. The bone switches off its
 * own mesh and collider, the hose object puts one of its two items into SUCCESS and interacts with
 * it, and the hydrant opens a portrait close-up. The two zoom methods of the hose object are
 * registered by name in Describe and both pass through ZoomOn.
 */
#include "content/suburbs/GardenProps.h"

#include "core/platform/PlatformManager.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(BirdhouseDogboneItem);
REGISTER_COMPONENT(GardenHoseAnimationObject);
REGISTER_COMPONENT(FirehydrantItem);

void BirdhouseDogboneItem::CustomAction() {
    SetHiddenMesh(true);
    SetActiveCollider(false);
}

void GardenHoseAnimationObject::Describe(Type<GardenHoseAnimationObject>& type) {
    type.Base<AnimationObject>()
        .Field("hose", &GardenHoseAnimationObject::hose, Check::Required)
        .Field("birdseedbox", &GardenHoseAnimationObject::birdseedbox, Check::Required)
        .Method("ZoomOnHose", &GardenHoseAnimationObject::ZoomOnHose)
        .Method("ZoomOnBirdSeeds", &GardenHoseAnimationObject::ZoomOnBirdSeeds);
}

void GardenHoseAnimationObject::ZoomOn(Ref<Item> item) {
    // The state is set first, so that the interaction below already meets the item in SUCCESS.
    item->SetState(Condition::SUCCESS);
    InteractionManager& interaction = *InteractionManager::Instance();
    interaction.Interact(item, /*fromTile=*/false);
    // The turn holds the player only while it lasts; left on, the flag would swallow every later press.
    interaction.HandlePreferedOrientation(0, {}, kTurnTimePerSide, /*stopCutsceneAfter=*/true);
}

void FirehydrantItem::Describe(Type<FirehydrantItem>& type) {
    type.Base<Item>().Field("puppetZoomItem", &FirehydrantItem::puppetZoomItem, Check::Required);
}

void FirehydrantItem::OnAnimationEnd() {
    // In landscape this ends here and no menu is opened.
    if (!PlatformManager::IsPortrait()) return;
    UIManager::Instance()->PortraitZoomMenu->Show(puppetZoomItem, /*useTween=*/false);
}

}  // namespace game
