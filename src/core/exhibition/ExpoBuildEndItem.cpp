#include "core/exhibition/ExpoBuildEndItem.h"

#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

constexpr float kFloodTime = 5;
constexpr int kMenuScene = 0;

REGISTER_COMPONENT(ExpoBuildEndItem);

void ExpoBuildEndItem::Describe(Type<ExpoBuildEndItem>& type) {
    type.Base<Item>().Method("BackToMenu", &ExpoBuildEndItem::BackToMenu);
}

void ExpoBuildEndItem::BackToMenu() {
    InteractionManager::Instance()->mover->SetIsMoving(true);
    const Ref<Layout> layout = UIManager::Instance()->currentLayout;
    if (layout && !PlatformManager::IsPortrait()) {
        for (const Ref<Container>& container : layout->containers) container->Hide(/*permanent=*/true);
    }

    const auto flood = [](float strength) { UIManager::Instance()->StainVignette->SetCurrent(strength); };
    Tween::Value(Object(), 0.0f, 1.0f, kFloodTime, flood).OnComplete([] {
        AudioManager::Instance()->StopAllAudio();
        Time::SetScale(1);
        Scenes::Load(kMenuScene);
    });
}

}  // namespace game
