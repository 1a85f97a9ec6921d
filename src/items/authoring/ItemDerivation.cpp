#include "items/authoring/ItemDerivation.h"

#include <charconv>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/authoring/ModelBounds.h"
#include "items/authoring/ModuleIds.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "items/modules/ModuleTween.h"
#include "items/modules/ModuleZoom.h"
#include "world/data/Ids.h"

namespace game {

namespace {

/// A box around anything longer would swallow the taps meant for what stands on it or in it.
constexpr float kLongestBoxed = 2;
/// Smaller things are padded to this size, for a finger.
constexpr float kLeastTapSize = 0.7f;
constexpr float kLeastPadding = 0.03f;
/// The share of a fitted close-up's window that its item may fill.
constexpr float kWindowFill = 0.78f;
constexpr float kMostMargin = 0.25f;
constexpr float kLeastZoomSize = 0.4f;

bool HasCloseUp(const SceneObject& object) {
    return object.Get<ModuleZoom>() != nullptr;
}

/// The nearest ancestor with a close-up.
const SceneObject* EnclosingCloseUp(const SceneObject& object) {
    const SceneObject* ancestor = object.Parent();
    while (ancestor && !HasCloseUp(*ancestor)) ancestor = ancestor->Parent();
    return ancestor;
}

/// What the item is made of, in its own space. A close-up includes the items inside it.
Bounds BodyBounds(const SceneObject& object) {
    const Bounds own = ModelBounds(object, Mat4(1), NestedItems::Skip);
    return own.IsEmpty() || HasCloseUp(object) ? ModelBounds(object) : own;
}

/// Leaves out what belongs to other items.
template <class T>
std::vector<Ref<T>> OwnComponents(const InteractableItem& owner) {
    auto found = owner.Object().GetAllInChildren<T>(Inactive::Include);
    std::erase_if(
        found, [&](const Ref<T>& part) { return part->Object().template GetInParents<InteractableItem>() != &owner; });
    return found;
}

Collider* DeriveCollider(SceneObject& object, ColliderType shape) {
    const Bounds body = BodyBounds(object);
    if (body.IsEmpty() || shape == ColliderType::NONE || shape == ColliderType::CUSTOM) return nullptr;
    const Vec3 scale = glm::abs(object.WorldScale());
    Vec3 sides = body.Size() * scale;
    std::sort(&sides.x, &sides.x + 3);

    const bool inCloseUp = EnclosingCloseUp(object) != nullptr;
    const bool large = sides.z > kLongestBoxed && sides.y > kLeastTapSize;
    if (!inCloseUp && object.Get<MeshRenderer>() && (large || shape == ColliderType::MESH))
        return &object.Add<MeshCollider>();

    SceneObject& holder = SceneObject::Create("Collider", &object);
    holder.SetLocalPosition(body.Center());
    // No ray of the room looks at this layer: the item is reached through its close-up alone.
    if (inCloseUp) holder.SetLayer(Layers::Index("IgnoreTile"));
    const Vec3 size = body.Size() + std::max(kLeastTapSize - sides.y, 2 * kLeastPadding) / scale;
    if (shape == ColliderType::SPHERE) {
        holder.Add<SphereCollider>().SetRadius(std::max({size.x, size.y, size.z}) / 2);
    } else {
        holder.Add<BoxCollider>().SetSize(size);
    }
    return holder.Get<Collider>();
}

void DeriveConditions(Item& item) {
    const auto modules = item.allModules.Listed();
    for (Condition state : kAllConditions) {
        if (std::ranges::any_of(modules, [state](const auto& entry) { return entry.second->BelongsTo(state); })) {
            item.conditions.push_back(state);
        }
    }
}

void DeriveFocus(Item& item) {
    const Bounds body = BodyBounds(item.Object());
    item.focusTarget = &SceneObject::Create("Focus", &item.Object());
    if (!body.IsEmpty()) item.focusTarget->SetLocalPosition(body.Center());
}

/// The half height at which the item fits the window from every side.
float FittingZoomSize(const Item& item) {
    const SceneObject& object = item.Object();
    const Mat4 toFocus = glm::translate(Mat4(1), -item.Focus().Position()) * object.LocalToWorld();
    constexpr float kPitch = 35.264f;
    float reach = 0;
    for (float yaw : {45.0f, 135.0f}) {
        const Bounds seen = ModelBounds(object, glm::mat4_cast(glm::inverse(Euler(kPitch, yaw, 0))) * toFocus);
        if (!seen.IsEmpty()) reach = std::max({reach, seen.max.x, seen.max.y, -seen.min.x, -seen.min.y});
    }
    return std::max(std::min(reach / kWindowFill, reach + kMostMargin), kLeastZoomSize);
}

/// The items inside the close-up, small ones first so that they win, and last the item itself when it takes drops or
/// passes them on to what it holds, so that a drop on it in its window does what a drop on it in the room does.
std::vector<ZoomInteractionArea> DeriveAreas(Item& item) {
    auto inner = item.Object().GetAllInChildren<Item>(Inactive::Include);
    std::erase_if(inner, [&](const Ref<Item>& other) { return EnclosingCloseUp(other->Object()) != &item.Object(); });
    std::ranges::stable_sort(inner, {}, [](const Ref<Item>& other) {
        const Bounds body = ModelBounds(other->Object(), other->Object().LocalToWorld(), NestedItems::Skip);
        return body.IsEmpty() ? INFINITY : glm::length(body.Size());
    });
    const bool holdsReceivers = std::ranges::any_of(
        inner, [](const Ref<Item>& other) { return !OwnComponents<ModuleInventoryReceiver>(*other).empty(); });
    if (holdsReceivers || !item.allModules.inventoryReceiverModules.empty()) inner.push_back(&item);
    std::vector<ZoomInteractionArea> areas;
    for (const auto& other : inner) areas.push_back({other, {}});
    return areas;
}

Referable* FindItem(SceneObject& from, const std::string& idText) {
    int id = 0;
    std::from_chars(idText.data(), idText.data() + idText.size(), id);
    for (const SceneObject* scope = &from; scope; scope = scope->Parent()) {
        for (const auto& item : scope->GetAllInChildren<Item>(Inactive::Include)) {
            if (item->itemId == id) return item.Get();
        }
    }
    return nullptr;
}

}  // namespace

ON_STARTUP {
    SceneLoader::AddReferenceKind("item", FindItem);
}

Ref<MeshObject> ItemDerivation::MakeTappable(InteractableItem& owner, ColliderType shape) {
    if (const auto given = OwnComponents<MeshObject>(owner); !given.empty()) return given.front();
    SceneObject& object = owner.Object();
    Collider* collider = object.Get<Collider>();
    if (!collider) collider = DeriveCollider(object, shape);

    auto& link = (collider ? collider->Object() : object).Add<MeshObject>();
    link.parent = &owner;
    link.coll = collider;
    if (const auto renderers = OwnComponents<MeshRenderer>(owner); !renderers.empty()) link.mesh = renderers.front();
    return &link;
}

void ItemDerivation::Complete(Item& item) {
    if (item.tileId == 0) item.tileId = TileOfItem(item.itemId);
    for (const auto& module : OwnComponents<Module>(item)) {
        if (!module->item) module->item = &item;
        item.allModules.Add(*module);
    }
    AssignModuleIds(item);
    if (item.conditions.empty()) DeriveConditions(item);
    for (const auto& tween : item.allModules.tweenModules) item.triggerOnTilePhaseChange |= tween->resetOnTileChange;

    if (item.childObjects.empty()) {
        for (SceneObject* child : item.Object().Children()) {
            if (child->IsActiveSelf() && !child->Get<Item>() && !child->Get<MeshObject>())
                item.childObjects.push_back(child);
        }
    }
    if (!item.meshObject)
        item.meshObject = MakeTappable(item, item.conditions.empty() ? ColliderType::NONE : item.colliderType);
    if (!item.focusTarget) DeriveFocus(item);

    for (const auto& zoom : item.allModules.zoomModules) {
        if (zoom->zoomSize <= 0) zoom->zoomSize = FittingZoomSize(item);
        if (zoom->InteractionMode == ZoomInteractionMode::CUSTOM && zoom->InteractionAreas.empty())
            zoom->InteractionAreas = DeriveAreas(item);
    }
}

}  // namespace game
