#pragma once

#include "Player.h"
#include "world/input/InputGeneral.h"
#include "world/rules/RuleCondition.h"

/// What a script may read of the game, to aim and to wait. Nothing here changes it.
namespace autoplay::Sight {

bool IsInGame();
/// False outside the game scene.
bool Is(RuleCondition condition);
/// The conditions that hold, for the report of a failure.
std::string Situation();
int TileId();

/// The active objects whose path ends in `name`, such as "Quit" or "PauseMenu/Quit".
std::vector<Ref<SceneObject>> Named(const std::string& name);

/// While one exists, searches for a point try only a few places: they are quick, and may miss.
struct Glance {
    Glance();
    ~Glance();
};

/// A point within `areas`, as central as can be, where `hits` holds for the whole tip of a finger.
std::optional<Vec2> FindPoint(const std::vector<Rect>& areas, const std::function<bool(Vec2)>& hits);

/// Where a tap reaches an item: on the tile, in a close-up window or in the inventory bar.
std::optional<Vec2> PointOnItem(Ref<InteractableItem> item);
/// Where a tap reaches an interface element, or something inside it, that is not disabled.
std::optional<Vec2> PointOnInterface(SceneObject& element);
/// Where some camera sees a collider of this object in front of all others.
std::optional<Vec2> PointOnCollider(SceneObject& object);
/// An interface element or a collider, by name.
std::optional<Vec2> PointOnNamed(const std::string& name);
/// Where a drag turns or moves the tile, within a part of the screen given in fractions.
std::optional<Vec2> PointOnArea(InputGeneral::ScreenArea area, Rect part = {0, 0, 1, 1});

}  // namespace autoplay::Sight
