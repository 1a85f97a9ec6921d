/*
 * Finds what lies under a screen point by casting rays through three cameras: close-up items
 * first, then close-up windows, then the world. The first layer that claims the point ends the
 * search. Besides the item, a query leaves currentZoom and two flags for the input handling, and
 * it records the point in the InteractionManager. The tile drags use separate queries for their
 * colliders and for the window frame.
 */
#include "core/UtilityManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/input/InputGeneral.h"

namespace game {
namespace {

constexpr std::string_view kIgnoreTag = "IgnoreMainInput";
constexpr std::string_view kBlockerTag = "Blocker";

/// The object whose collider is the first that the camera sees at that point; may be null.
SceneObject* Pick(const Camera& camera, Vec2 position, LayerMask layers) {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(position), layers);
    return hit ? &hit->collider->Object() : nullptr;
}

/// The frame of the close-up window at that point.
SceneObject* PickWindowBorder(Vec2 position) {
    const UtilityManager& utility = *UtilityManager::Instance();
    SceneObject* object = Pick(*utility.UICamera, position, utility.zoomBubbleLayer);
    // Only the nearest hit counts: another object of this layer in front of the frame makes the
    // result null.
    return object && object->Name() == "Border" ? object : nullptr;
}

Ref<InteractableItem> OwnerOf(const SceneObject& object) {
    const MeshObject* mesh = object.Get<MeshObject>();
    return mesh ? Ref<InteractableItem>(mesh->parent) : nullptr;
}

}  // namespace

Ref<InteractableItem> InputGeneral::GetInteractableItem(bool& ignoreMainInput, bool& hitBlocker, Vec2 inputPosition) {
    // Written by every query, not only by clicks; on the desktop it therefore follows the hovering
    // cursor.
    InteractionManager::Instance()->positionOfLastClick = Vec3(inputPosition, 0);
    ignoreMainInput = hitBlocker = false;
    currentZoom = nullptr;
    // The outputs are reset before this exit, so an open minigame leaves no stale window or flag
    // behind.
    if (Minigames::Opened()) return nullptr;

    const UtilityManager& utility = *UtilityManager::Instance();
    if (const SceneObject* object = Pick(*utility.UI3DCamera, inputPosition, utility.layoutItemLayer)) {
        ignoreMainInput = object->Tag() == kIgnoreTag;
        if (ignoreMainInput) return nullptr;
        // A collider without a MeshObject does not end the search; the windows and the world are
        // still tried.
        if (object->Get<MeshObject>()) return OwnerOf(*object);
    }

    if (const SceneObject* border = PickWindowBorder(inputPosition)) {
        currentZoom = border->GetInParents<LayoutZoom>();
        // The frame claims the point even if the window has no item there, so a click cannot fall
        // through to the world.
        return currentZoom->ItemAt(inputPosition);
    }

    // Tested after the close-ups, since items and windows there must stay reachable where the
    // interface also covers the point.
    if (IsPointerOverUI() || UIManager::Instance()->PortraitZoomMenu->IsOpen()) return nullptr;
    const SceneObject* object =
        Pick(*worldCamera, inputPosition, utility.defaultAndActiveWallLayers | utility.ignoreZoomLayer);
    if (!object) return nullptr;
    ignoreMainInput = object->Tag() == kIgnoreTag;
    hitBlocker = object->Tag() == kBlockerTag;
    if (ignoreMainInput) return nullptr;
    // A blocker answers with the component on its own object and skips the IsInteractableNow test
    // that ordinary items must pass.
    if (hitBlocker) return object->Get<InteractableItem>();
    const Ref<InteractableItem> owner = OwnerOf(*object);
    return owner && owner->IsInteractableNow() ? owner : nullptr;
}

InputGeneral::ScreenArea InputGeneral::GetScreenArea(Vec2 position) const {
    // The nearest collider of the drag layer alone decides, so the two areas never both apply.
    const SceneObject* object = Pick(*worldCamera, position, UtilityManager::Instance()->DragToMoveLayer);
    if (object && object->Tag() == "MoveCollider") return ScreenArea::MOVE;
    if (object && object->Tag() == "RotateCollider") return ScreenArea::ROTATE;
    return ScreenArea::NOTHING;
}

bool InputGeneral::IsMouseOverZoomBubbleRaycast(Vec2 position) const {
    return PickWindowBorder(position) != nullptr;
}

bool InputGeneral::IsPointerOverUI() const {
    // With false as the answer, GetInteractableItem goes on to search the world.
    Log::Error("InputGeneral - This input cannot tell whether the pointer is over the interface.");
    return false;
}

}  // namespace game
