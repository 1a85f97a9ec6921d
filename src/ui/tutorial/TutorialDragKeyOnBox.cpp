/*
 * Loops a drag gesture as a small state machine: wait, fade in at the key, travel to the box, fade
 * out there. Each state drives t from 0 past 1, and Update then resets it and moves on. Positions
 * are taken from the cameras as screen pixels and turned into interface world points, so that the
 * key and the box, seen through different cameras, can be compared. The key is looked up only in
 * OnEnable, so it must be in the inventory when the hint is switched on.
 */
#include "ui/tutorial/TutorialDragKeyOnBox.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "foundation/Easing.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/tutorial/HintPlacement.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

namespace Quadratic = Easing::Quadratic;

const Camera& InterfaceCamera() {
    return *UtilityManager::Instance()->UICamera;
}

Vec3 ToWorld(Vec2 screenPoint) {
    return InterfaceCamera().ScreenToWorldPoint({screenPoint, 0});
}

}  // namespace

REGISTER_COMPONENT(TutorialDragKeyOnBox);

void TutorialDragKeyOnBox::Describe(Type<TutorialDragKeyOnBox>& type) {
    type.Base<Component>()
        .Field("hand", &TutorialDragKeyOnBox::hand, Check::Required)
        .Field("fader", &TutorialDragKeyOnBox::fader, Check::Required)
        .Field("ArrowTransform", &TutorialDragKeyOnBox::ArrowTransform, Check::Required)
        .Field("ArrowTrail", &TutorialDragKeyOnBox::ArrowTrail, Check::Required)
        .Field("velocity", &TutorialDragKeyOnBox::velocity)
        .Field("appearTime", &TutorialDragKeyOnBox::appearTime)
        .Field("waitTime", &TutorialDragKeyOnBox::waitTime);
}

void TutorialDragKeyOnBox::OnEnable() {
    const auto slot =
        UIManager::Instance()->inventory->BarInv->GetInventorySlotByItemId(TutorialManager::KEY_INVENTORY_ITEM_ID);
    keyItem = slot ? slot->CurrentItem : nullptr;
    t = 0;
    state = State::WAITING;
    fader->alpha = 0;
}

Vec2 TutorialDragKeyOnBox::GetInventoryItemPosition() const {
    return UtilityManager::Instance()->UI3DCamera->WorldToScreenPoint(keyItem->Object().Position());
}

Vec2 TutorialDragKeyOnBox::GetBoxPosition() const {
    return InterfaceCamera().WorldToScreenPoint(GetBoxZoomLayout()->ZoomTexture->Object().Position());
}

// Portrait has one shared close-up menu, while landscape looks for the box's container in the
// current layout. Null means there is nothing to point at, and Update then holds the animation
// where it is.
Ref<LayoutZoom> TutorialDragKeyOnBox::GetBoxZoomLayout() const {
    const auto hub = UIManager::Instance();
    if (PlatformManager::IsPortrait()) return hub->PortraitZoomMenu->ZoomLayout;
    const auto container =
        hub->currentLayout ? hub->currentLayout->GetContainer(TutorialManager::BOX_ZOOM_ZOOM_ID) : nullptr;
    return container ? container->layoutZoom : nullptr;
}

void TutorialDragKeyOnBox::Update() {
    if (!keyItem || !GetBoxZoomLayout()) return;
    const Vec3 box = ToWorld(GetBoxPosition());
    switch (state) {
        case State::APPEARING: Appear(); break;
        case State::MOVING: MoveTowards(box); break;
        case State::DISAPPEARING:
            t += Time::Delta() / appearTime;
            fader->alpha = Quadratic::Out(Clamp01(1 - t));
            PlaceOver(*hand, box);
            break;
        case State::WAITING: t += Time::Delta() / waitTime; break;
    }
    if (t <= 1) return;
    t = 0;
    // Relies on the order of the enum: each state leads to the next one declared, and WAITING, the
    // last, wraps round to APPEARING.
    state = state == State::WAITING ? State::APPEARING : static_cast<State>(static_cast<int>(state) + 1);
}

void TutorialDragKeyOnBox::Appear() {
    t += Time::Delta() / appearTime;
    fader->alpha = Quadratic::Out(Clamp01(t));
    // The key's place is refreshed throughout the fade-in and then kept, so MoveTowards starts
    // from the last one seen here.
    const Vec2 key = GetInventoryItemPosition();
    keyPos = ToWorld(key);
    PlaceOver(*hand, keyPos);

    SceneObject& arrow = ArrowTransform->Object();
    // Only the z angle changes. It is measured from the screen's x axis, so a box straight to the
    // right of the key gives 0.
    arrow.SetWorldEuler({Vec2(arrow.WorldEuler()), SignedAngle({1, 0}, GetBoxPosition() - key)});
    // Clears the length left by the previous round, so the trail does not fade in already drawn.
    ArrowTrail->SetSizeDelta({0, ArrowTrail->SizeDelta().y});
}

void TutorialDragKeyOnBox::MoveTowards(Vec3 box) {
    // The player may be holding the key right over the box.
    const float way = glm::distance(keyPos, box);
    // Dividing by the distance keeps the speed constant: at velocity 1 a way of 2 units takes 2
    // seconds. With no distance at all, t gains 1 a frame and the state soon ends without a
    // division by zero.
    t += way > 0 ? velocity * Time::Delta() / way : 1;
    const Vec3 position = Lerp(keyPos, box, Quadratic::InOut(Clamp01(t)));
    PlaceOver(*hand, position);
    // The distance is in world units but the size is local, hence the division: 2 units at a scale
    // of 0.01 make a width of 200.
    ArrowTrail->SetSizeDelta(
        {glm::distance(keyPos, position) / ArrowTrail->Object().WorldScale().x, ArrowTrail->SizeDelta().y});
}

}  // namespace game
