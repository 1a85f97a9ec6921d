/*
 * Finds places where a tap or drag would land and reports which conditions hold, going by the
 * game's own pointer queries and raycasts. Each search gathers rectangles on the screen where its
 * target may be and a test for a single point, then hands both to FindPoint, which samples the
 * rectangles and gives the first point that passes. The rectangles may be generous, because the
 * test has the last word. How densely they are sampled is shared state, which Glance lowers while
 * it exists. An empty result says that no sample passed, not that the target is missing.
 */
#include "Sight.h"

#include <ranges>

#include "core/UtilityManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/zoom/LayoutZoom.h"
#include "world/InteractionManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace autoplay::Sight {
namespace {

// Gives 169 points per rectangle, each tested up to five times by FindPoint, so up to 845 queries;
// the glance count gives 9 points and up to 45 queries.
constexpr int kThoroughSamples = 13;
constexpr int kGlanceSamples = 3;
int samplesPerSide = kThoroughSamples;
/// The radius of the least target that counts as one a finger can hit, as a part of the screen's shorter side.
constexpr float kFingertip = 0.009f;

Rect WholeScreen() {
    return Rect::FromMinMax({0, 0}, Screen::Size());
}

// Encloses the eight projected corners of the box, so the result can be larger than the visible
// shape and a point inside it may still miss the collider.
Rect Projected(const Collider& collider, const Camera& camera) {
    const Bounds box = collider.WorldBounds();
    if (box.IsEmpty()) return {};
    Bounds onScreen;
    for (int corner = 0; corner < 8; ++corner) onScreen.Enclose(camera.WorldToScreenPoint(box.Corner(corner)));
    return Rect::FromMinMax(Vec2(onScreen.min), Vec2(onScreen.max));
}

// A camera that draws into a texture is left out, as its screen points are not places on the real
// screen.
bool Sees(const Camera& camera, const Collider& collider) {
    return !camera.targetTexture && camera.cullingMask.Contains(collider.Object().Layer());
}

/// Asks the game's own pointer query, and puts back what that query remembers.
Ref<InteractableItem> ItemAt(Vec2 point) {
    InteractionManager& interaction = *InteractionManager::Instance();
    InputGeneral& input = *interaction.currentInput;
    const auto remembered = std::pair(interaction.positionOfLastClick, input.currentZoom);
    bool ignored = false, blocked = false;
    const Ref<InteractableItem> item = input.GetInteractableItem(ignored, blocked, point);
    // Must come before the restore below, because it reads the zoom that the query has just set.
    // Without a zoom, a graphic over the point hides an Item; other kinds of interactable are not
    // held back by it.
    const bool covered = !input.currentZoom && item.As<Item>() && EventSystem::Raycast(point);
    std::tie(interaction.positionOfLastClick, input.currentZoom) = remembered;
    return covered ? nullptr : item;
}

}  // namespace

bool IsInGame() {
    return bool(PossibleInteractionManager::RegisteredInstance());
}

bool Is(RuleCondition condition) {
    return IsInGame() && PossibleInteractionManager::Check(condition);
}

std::string Situation() {
    std::string text = fmt::format("scene {}, tile {}", Scenes::Main().Name(), TileId());
    for (const auto& [name, value] : Enumerators<RuleCondition>()) {
        if (Is(static_cast<RuleCondition>(value))) text += " " + name;
    }
    return text;
}

int TileId() {
    // 0 stands both for being outside the game scene and for having no current tile.
    return IsInGame() && UtilityManager::Instance()->GetCurrentTile() ? UtilityManager::Instance()->GetCurrentTileId()
                                                                      : 0;
}

std::vector<Ref<SceneObject>> Named(const std::string& name) {
    std::vector<Ref<SceneObject>> found;
    Scenes::VisitObjects([&](SceneObject& object) {
        // The slashes make whole path parts match: "Quit" finds "PauseMenu/Quit" but not
        // "PauseMenu/NoQuit". The first test spares asking for the path of objects that cannot
        // match.
        if (name.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + name)) found.emplace_back(&object);
    });
    return found;
}

Glance::Glance() {
    samplesPerSide = kGlanceSamples;
}

Glance::~Glance() {
    samplesPerSide = kThoroughSamples;
}

std::optional<Vec2> FindPoint(const std::vector<Rect>& areas, const std::function<bool(Vec2)>& hits) {
    const float radius = kFingertip * std::min(Screen::Size().x, Screen::Size().y);
    // The screen is checked first, so `hits` is not asked about points outside it.
    const auto reaches = [&](Vec2 point) { return WholeScreen().Contains(point) && hits(point); };
    for (const Rect& area : areas) {
        std::vector<Vec2> points;
        for (int i = 0; i < samplesPerSide * samplesPerSide; ++i) {
            // Samples sit in the middle of their cells: with 3 per side, i = 5 is column 2, row 1,
            // at 5/6 of the width and half the height. An odd count puts one sample exactly on the
            // centre.
            points.push_back(area.Min() + area.Size() * (Vec2(i % samplesPerSide, i / samplesPerSide) + 0.5f) /
                                              float(samplesPerSide));
        }
        std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.Center()); });
        for (const Vec2& point : points) {
            // On a screen 1080 pixels wide and 1920 high the radius is 9.72 pixels. The point
            // itself comes first, so a plain miss costs a single query.
            const Vec2 offsets[] = {{0, 0}, {radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}};
            if (std::ranges::all_of(offsets, [&](Vec2 offset) { return reaches(point + offset); })) return point;
        }
    }
    return {};
}

std::optional<Vec2> PointOnItem(Ref<InteractableItem> item) {
    if (!item) return {};
    std::vector<Rect> areas;
    // Every close-up window is a candidate, whatever it shows; ItemAt rejects the points of those
    // that do not show this item.
    for (const Ref<LayoutZoom> window : Scenes::FindComponents<LayoutZoom>()) areas.push_back(window->ScreenRect());
    for (const Collider* collider : Collider::Enabled()) {
        const MeshObject* mesh = collider->Object().Get<MeshObject>();
        if (!mesh || mesh->parent != item) continue;
        for (const Ref<Camera> camera : Camera::All()) {
            if (Sees(*camera, *collider)) areas.push_back(Projected(*collider, *camera));
        }
    }
    return FindPoint(areas, [&](Vec2 point) { return ItemAt(point) == item; });
}

std::optional<Vec2> PointOnInterface(SceneObject& element) {
    if (!element.IsActive() || !element.Get<RectTransform>()) return {};
    return FindPoint({element.Get<RectTransform>()->ScreenRect()}, [&](Vec2 point) {
        const Graphic* graphic = EventSystem::Raycast(point);
        // The graphic that the raycast finds may be a child, such as a label, but one from outside
        // the element blocks the tap.
        if (!graphic || !graphic->Object().IsWithin(element)) return false;
        const Selectable* control = graphic->Object().GetInParents<Selectable>();
        return !control || control->IsInteractable();
    });
}

std::optional<Vec2> PointOnCollider(SceneObject& object) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Collider> collider : object.GetAllInChildren<Collider>()) {
        for (const Ref<Camera> camera : cameras | std::views::reverse) {
            if (!Sees(*camera, *collider)) continue;
            const auto point = FindPoint({Projected(*collider, *camera)}, [&](Vec2 candidate) {
                // The ray keeps to the layers and the depth that this camera draws, so an object
                // it does not show cannot hide the collider.
                const auto hit =
                    Physics::Raycast(camera->ScreenPointToRay(candidate), camera->cullingMask, camera->farPlane);
                return hit && hit->collider == collider && camera->ScreenRect().Contains(candidate);
            });
            if (point) return point;
        }
    }
    return {};
}

std::optional<Vec2> PointOnNamed(const std::string& name) {
    for (const Ref<SceneObject> object : Named(name)) {
        // Several objects can share a name; those that cannot be reached are passed over until one
        // gives a point.
        if (const auto point = PointOnInterface(*object)) return point;
        if (const auto point = PointOnCollider(*object)) return point;
    }
    return {};
}

std::optional<Vec2> PointOnArea(InputGeneral::ScreenArea area, Rect part) {
    const InputGeneral& input = *InteractionManager::Instance()->currentInput;
    return FindPoint({Rect::FromMinMax(part.Min() * Screen::Size(), part.Max() * Screen::Size())}, [&](Vec2 point) {
        return input.GetScreenArea(point) == area && !EventSystem::Raycast(point) &&
               !input.IsMouseOverZoomBubbleRaycast(point);
    });
}

}  // namespace autoplay::Sight
