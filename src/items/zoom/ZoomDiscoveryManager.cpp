/*
 * Keeps the list of close-ups found on a tile and shows it as a ring of thumbnail buttons. Loading
 * or adding a hotspot takes an entry from the pool and, in portrait, photographs it into that
 * entry's texture. Opening the ring copies the entries into the slots, and a single opacity value
 * then drives the fade, the ring's radius and the world's zoom. A tap on a slot turns the world to
 * the side the thumbnail was taken from and interacts with the item.
 */
#include "items/zoom/ZoomDiscoveryManager.h"

#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "foundation/Easing.h"
#include "items/Item.h"
#include "items/Orientations.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/IZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/layout/CircleLayout.h"
#include "ui/overlays/Fader.h"
#include "ui/overlays/MultipleGraphicsFader.h"
#include "world/InteractionManager.h"
#include "world/WorldScaler.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

constexpr float kClosedSlotScale = 0.7f;
constexpr float kClosedRadiusFactor = 3;
constexpr float kOpenWorldZoom = 1 / 1.3f;
constexpr float kLeastOpacity = 0.01f;

void LendTexture(ZoomDiscoveryManager::Hotspot hotspot) {
    if (PlatformManager::IsPortrait() && !hotspot->renderTexture)
        hotspot->renderTexture = UtilityManager::Instance()->GetFreeZoomTexture();
}

void ReturnTexture(ZoomDiscoveryManager::Hotspot hotspot) {
    // The exchange empties the field as the texture is handed back, so returning the same entry
    // twice frees nothing twice.
    if (hotspot->renderTexture)
        UtilityManager::Instance()->FreeZoomTexture(std::exchange(hotspot->renderTexture, nullptr));
}

}  // namespace

REGISTER_COMPONENT(ZoomDiscoveryManager);

void ZoomDiscoveryManager::Describe(Type<ZoomDiscoveryManager>& type) {
    type.Base<Component>()
        .Field("timeToFadeIn", &ZoomDiscoveryManager::timeToFadeIn)
        .Field("timeToFadeOut", &ZoomDiscoveryManager::timeToFadeOut)
        .Field("clickTimeToFadeOut", &ZoomDiscoveryManager::clickTimeToFadeOut)
        .Field("background", &ZoomDiscoveryManager::background, Check::Required)
        .Field("imagesToFill", &ZoomDiscoveryManager::imagesToFill)
        .Field("Faders", &ZoomDiscoveryManager::Faders)
        .Field("buttons", &ZoomDiscoveryManager::buttons)
        .Field("circleLayout", &ZoomDiscoveryManager::circleLayout, Check::Required)
        .Field("worldScaler", &ZoomDiscoveryManager::worldScaler, Check::Required)
        .Method("ToggleVisible", &ZoomDiscoveryManager::ToggleVisible)
        .Method("Close", &ZoomDiscoveryManager::Close);
}

ZoomDiscoveryManager::ZoomDiscoveryManager()
    : pool([] { return std::make_shared<ZoomBubbleInfo>(); }, LendTexture, ReturnTexture) {}

// Drops digits from the right until at most three are left: 12345 becomes 1234, then 123. An id of
// 999 or less comes back unchanged.
int ZoomDiscoveryManager::TileOfZoomId(int zoomId) {
    while (zoomId > 999) zoomId /= 10;
    return zoomId;
}

void ZoomDiscoveryManager::OnStart() {
    ClaimInstance();
    // Both defaults have to be read before SetVisible below, because SetOpacity scales the
    // background and the radius from them and they start at 0.
    defaultBGopacity = background->Current();
    defaultCircleRadius = circleLayout->radius;
    background->Object().Require<Button>().onClick.Add(this, &ZoomDiscoveryManager::Close);
    SetVisible(false, /*instant=*/true);
}

ZoomDiscoveryManager::Hotspot ZoomDiscoveryManager::Find(Ref<ModuleZoom> module) const {
    for (const Hotspot& hotspot : itemsWithZooms) {
        if (module && hotspot->zoomModule == module) return hotspot;
    }
    return nullptr;
}

void ZoomDiscoveryManager::LoadZoomHotspotsForTile(int tileId) {
    itemsWithZooms.clear();
    pool.Reset();
    for (const auto& record : CurrentSave().containers) {
        if (!record || TileOfZoomId(record->zoomId) != tileId) continue;
        if (const auto module = WorldsManager::Instance()->GetModuleById(record->zoomId).As<ModuleZoom>()) {
            AddHotspot(module);
        } else {
            // An id with no module, or with a module of another kind, costs only its own hotspot;
            // the loop carries on with the rest.
            Log::Warning("Unable to add hotspot for zoom: {}.", record->zoomId);
        }
    }
}

void ZoomDiscoveryManager::AddHotspot(Ref<ModuleZoom> module) {
    if (!module) return Log::Error("Unable to add hotspot for zoom: .");
    // A module already in the list keeps its entry and its slot. In portrait it is photographed
    // again from the side seen now.
    Hotspot hotspot = Find(module);
    if (!hotspot) {
        hotspot = itemsWithZooms.emplace_back(pool.GetItem());
        hotspot->zoomModule = module;
    }
    if (!PlatformManager::IsPortrait()) return;
    // The side must be stored before the capture, which aims and builds the rig from it.
    hotspot->orientation = module->SideSeenFrom(NavigationManager::Instance()->WorldOrientation());
    CaptureZoom(*hotspot);
}

void ZoomDiscoveryManager::RemoveHotspot(Ref<ModuleZoom> module) {
    // This copy of the shared pointer keeps the entry alive after it is erased from the list,
    // until the pool has it back.
    const Hotspot hotspot = Find(module);
    if (!hotspot) return;
    std::erase(itemsWithZooms, hotspot);
    pool.Release(hotspot);
}

std::shared_ptr<RenderTexture> ZoomDiscoveryManager::GetHotspotTexture(Ref<ModuleZoom> module) const {
    const Hotspot hotspot = Find(module);
    return hotspot ? hotspot->renderTexture : nullptr;
}

void ZoomDiscoveryManager::CaptureZoom(const ZoomBubbleInfo& hotspot) {
    const auto rig = IZoom::Borrow("PortraitZoom", *this);
    rig->AimAt(hotspot.zoomModule->item->Focus(), hotspot.orientation);
    rig->Build({.cameraSize = hotspot.zoomModule->zoomSize,
                .worldOrientation = hotspot.orientation,
                .texture = hotspot.renderTexture});
    rig->TakePicture();
    rig->reset();
}

// Opening is refused when the list is empty or the rules forbid it; closing always goes through.
// The running fade is cancelled first so that two tweens never write the opacity together, and
// `visible` is set before the new fade because its completion reads it.
void ZoomDiscoveryManager::SetVisible(bool isVisible, bool instant) {
    if (isVisible && (!HasAnyZooms() || !PossibleInteractionManager::Instance()->IsZoomDiscoveryAvailable.Check()))
        return;
    Tween::Cancel(Object());
    visible = isVisible;
    if (visible) FillSlots();
    circleLayout->Refresh();
    if (!instant) return FadeTo(visible ? 1 : 0, visible ? timeToFadeIn : timeToFadeOut);
    SetOpacity(visible ? 1 : 0);
    circleLayout->Object().SetActive(visible);
}

void ZoomDiscoveryManager::FillSlots() {
    for (size_t i = 0; i < Faders.size(); ++i) {
        // Slots without a hotspot are switched off, and hotspots beyond the last slot are not
        // shown. With 3 hotspots and 8 slots, slots 3 to 7 go dark.
        Faders[i]->Object().SetActive(i < itemsWithZooms.size());
        if (i >= itemsWithZooms.size()) continue;
        imagesToFill.at(i)->texture = itemsWithZooms[i]->renderTexture;
        // The slots are filled anew at each opening, so without this a button would still run the
        // handlers of earlier openings.
        buttons.at(i)->onClick.Clear();
        buttons[i]->onClick.Add(this, [this, hotspot = itemsWithZooms[i]] {
            // Ignores taps while the ring is fading out, when the buttons can still be on screen.
            if (visible) ClickZoom(hotspot);
        });
    }
    circleLayout->Object().SetActive(true);
}

void ZoomDiscoveryManager::FadeTo(float target, float time) {
    // The fade starts from the present opacity, so reversing a half-finished one causes no jump.
    // The ring's object stays active until the end and then follows `visible`.
    Tween::Value(Object(), opacity, target, time, [this](float value) { SetOpacity(value); })
        .Ease(Ease::OutExpo)
        .OnComplete([this] { circleLayout->Object().SetActive(visible); });
}

void ZoomDiscoveryManager::SetOpacity(float value) {
    opacity = value;
    background->SetCurrent(defaultBGopacity * value);
    // Only the slots use the eased value; background, radius and world zoom follow the plain one.
    // At 0.5 the eased value is 0.875, so a slot's scale is 0.9625 while the radius is twice the
    // default.
    const float eased = Easing::Cubic::Out(value);
    for (const auto& slot : Faders) {
        slot->SetCurrent(eased);
        slot->Object().SetLocalScale(Vec3(Lerp(kClosedSlotScale, 1.0f, eased)));
    }
    circleLayout->radius = Lerp(kClosedRadiusFactor * defaultCircleRadius, defaultCircleRadius, value);
    circleLayout->Refresh();
    worldScaler->SetZoom(
        CameraZoomSettings::Lerp(CameraZoomSettings::DEFAULT, {kOpenWorldZoom, Vec2(0), Vec2(0)}, value));
    // The background also carries the button that closes the ring, so it is deactivated once it is
    // practically transparent.
    background->Object().SetActive(value >= kLeastOpacity);
}

void ZoomDiscoveryManager::ClickZoom(Hotspot hotspot) {
    const auto navigation = NavigationManager::Instance();
    // Has to be measured before the next line changes the world's orientation, or the difference
    // would be lost.
    const int quarters = Orientations::QuartersBetween(navigation->WorldOrientation(), hotspot->orientation);
    navigation->SetWorldOrientation(hotspot->orientation);
    Tween::Cancel(Object());
    visible = false;
    // The fade lasts longer the further the world turns: at 0.5 seconds per step, no turn takes
    // 0.5 seconds and two quarters take 1.5. SetVisible is bypassed because it would use the
    // ordinary closing time.
    FadeTo(0, clickTimeToFadeOut * (1 + quarters));
    const auto controller = InteractionManager::Instance();
    const auto item = hotspot->zoomModule->item;
    controller->Interact(item);
    // An item that no longer opens a close-up leaves the turn to be made here.
    if (!UIManager::Instance()->PortraitZoomMenu->IsOpen())
        controller->mover->SetOrientationInstant(hotspot->orientation);
}

}  // namespace game
