#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "items/Item.h"
#include "items/authoring/ModelBounds.h"
#include "items/zoom/LayoutZoom.h"

namespace game {

namespace {

/// The least share of the window that an item's area spans, so that a finger can hit it.
constexpr float kLeastAreaSize = 0.18f;
constexpr Rect kWholeWindow{0, 0, 1, 1};

}  // namespace

Rect LayoutZoom::ScreenRect() const {
    return ZoomTexture->GetRect().ScreenRect();
}

Rect LayoutZoom::AreaOf(const ZoomInteractionArea& area) const {
    if (!area.Item) return {};
    if (area.Area != Rect{}) return area.Area;
    if (!cameraTarget || !area.Item->IsInReach()) return {};
    // The close-up's own item is only there to take drops, its own or those it hands on to what it holds.
    if (&area.Item->Focus() == cameraTarget.Get()) return area.Item->IsDragTarget() ? kWholeWindow : Rect{};

    const Mat4 toView =
        glm::inverse(Transform{cameraTarget->Position(), cameraTarget->Rotation() * zoomRotation}.Matrix());
    const Bounds seen =
        ModelBounds(area.Item->Object(), toView * area.Item->Object().LocalToWorld(), NestedItems::Skip);
    if (seen.IsEmpty()) return kWholeWindow;
    const Vec2 centre = Vec2(seen.Center()) / (2 * cameraSize) + 0.5f;
    const Vec2 size = glm::max(Vec2(seen.Size()) / (2 * cameraSize), Vec2(kLeastAreaSize));
    return Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f);
}

Ref<Item> LayoutZoom::ItemAt(Vec2 screenPoint) {
    // A balloon or a button may lie over the window.
    const Graphic* topmost = EventSystem::Raycast(screenPoint);
    if (!isShowing || (topmost && !topmost->Object().IsWithin(Object()))) return nullptr;

    switch (InteractionMode) {
        case ZoomInteractionMode::NONE: return nullptr;
        case ZoomInteractionMode::FULL: return InteractableItem;
        case ZoomInteractionMode::CUSTOM: break;
        default: Log::Warning("Interaction mode not supported yet."); return nullptr;
    }
    const Rect picture = ScreenRect();
    if (!picture.Contains(screenPoint)) return nullptr;
    const Vec2 point = (screenPoint - picture.Min()) / picture.Size();
    for (const ZoomInteractionArea& area : InteractionAreas) {
        if (AreaOf(area).Contains(point)) return area.Item;
    }
    return nullptr;
}

}  // namespace game
