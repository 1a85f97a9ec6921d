/*
 * Hands clip events on to three receivers: the midway event goes to the animation module and then
 * to its item, the other animation events to the item alone, and the overlay and cutscene calls to
 * the UI manager. The item is looked up through the module at each event, so item events are
 * dropped while the module has none.
 */
#include "foundation/relays/AnimationObject.h"

#include "core/platform/PlatformManager.h"
#include "items/Item.h"
#include "items/modules/ModuleAnimation.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(AnimationObject);

void AnimationObject::Describe(Type<AnimationObject>& type) {
    type.Base<SoundRelay>()
        .Field("moduleAnimation", &AnimationObject::moduleAnimation)
        .Method("OnAnimationMidWay", &AnimationObject::OnAnimationMidWay)
        .Method("OnAnimationEnd", &AnimationObject::OnAnimationEnd)
        .Method("OnAnimationEvent", &AnimationObject::OnAnimationEvent)
        .Method("OnAnimationEventWithId", &AnimationObject::OnAnimationEventWithId)
        .Method("HideZoomMenu", &AnimationObject::HideZoomMenu)
        .Method("StartCutscene", &AnimationObject::StartCutscene)
        .Method("StopCutscene", &AnimationObject::StopCutscene);
}

// OnAnimationEnd() runs this too, so a clip that fires both events passes through here twice.
void AnimationObject::OnAnimationMidWay() {
    moduleAnimation->OnAnimationMidWay();
    // Read after the module's own handling, so a change of item made there already counts.
    if (const Ref<Item> item = moduleAnimation->item) item->OnAnimationEnd();
}

void AnimationObject::OnAnimationEvent(const AnimationEvent& event) {
    if (const Ref<Item> item = moduleAnimation->item) item->OnAnimationEvent(event);
}

void AnimationObject::OnAnimationEventWithId(int id) {
    if (const Ref<Item> item = moduleAnimation->item) item->OnAnimationEventWithId(id);
}

void AnimationObject::HideZoomMenu() {
    if (PlatformManager::IsPortrait()) UIManager::Instance()->CloseAllOverlays();
}

void AnimationObject::StartCutscene() {
    UIManager::Instance()->StartCutscene();
}

void AnimationObject::StopCutscene() {
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

}  // namespace game
