/*
 * Ends the demo by marking the mover as moving, hiding the close-ups for good and spreading the
 * stain over five seconds. Sound, time scale and scene change wait for the stain's completion
 * callback, so the picture is covered before the menu loads.
 */
#include "core/exhibition/ExpoBuildEndItem.h"

#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

constexpr float kFloodTime = 5;

REGISTER_COMPONENT(ExpoBuildEndItem);

void ExpoBuildEndItem::Describe(Type<ExpoBuildEndItem>& type) {
    type.Base<Item>().Method("BackToMenu", &ExpoBuildEndItem::BackToMenu);
}

void ExpoBuildEndItem::BackToMenu() {
    InteractionManager::Instance()->mover->SetIsMoving(true);
    UIManager& ui = *UIManager::Instance();
    ui.HideCloseUps(/*permanent=*/true);
    ui.StainVignette->Spread(Object(), 0, 1, kFloodTime).OnComplete([] {
        AudioManager::Instance()->StopAllAudio();
        Time::SetScale(1);
        Scenes::Load(kMenuScene);
    });
}

}  // namespace game
