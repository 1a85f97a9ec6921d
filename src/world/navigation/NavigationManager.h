#pragma once

#include "core/localization/LanguageCode.h"
#include "world/data/Ids.h"
#include "world/transitions/TransitionObject.h"

namespace game {

class NavigationButtons;
class Item;
class Tile;
struct InteractionObject;

/// Knows where the player is, which way the tile is turned, and where the player can go from here.
/// Directions are those of the grid; direction d shows on screen as (d + orientation) mod 4.
class NavigationManager : public Component, public SceneSingleton<NavigationManager> {
public:
    static void Describe(Type<NavigationManager>& type);

    void OnCreate() override { ClaimInstance(); }
    /// Names the ways out again after the player has chosen another language.
    void Update() override;
    void initiate();

    int WorldOrientation() const { return worldOrientation; }
    /// Wraps into 0 to 3; the wall layers, the save and the buttons follow.
    void SetWorldOrientation(int orientation);
    void SetNavigationButtonsOffset(float offset);

    const TileDataPtr& CurrentData() const { return currentData; }
    void ChangeTile(TileDataPtr tileData);
    /// Where that direction leads, or null; the current place for a negative one.
    TileDataPtr GetTileData(int direction = -1);
    std::shared_ptr<CoordinateObject> GetCoordinateObject(int direction = -1);
    Ref<Tile> GetCurrentTile() const;

    /// What a way out to that place is called from here: the place's name where it lies in a world with another name,
    /// else the spot's. Empty for null.
    std::string NameOf(const TileDataPtr& place) const;
    /// The name of the place where the player stands, and that of the spot when it adds something.
    std::pair<std::string, std::string> NamesOfHere() const;

    /// Where a portal item on the current tile leads; null for any other item.
    TileDataPtr WhereLeads(Item& item) const;
    /// Where a portal's record leads; null when there is no such place.
    TileDataPtr GetDestination(const InteractionObject& interactionObject) const;
    TransitionObject GetTransition(const InteractionObject& interactionObject);
    TransitionObject GetTransition(TileDataPtr tileData, const InteractionObject& interactionObject);

    bool CanMoveInDirection(int direction, bool& isTroughPortal);
    bool CanMoveInDirection(int direction);
    /// Does nothing unless the way is open and no change of tile is under way.
    void DoMoveInDirection(int direction);
    /// Shows the buttons of the open directions.
    void CheckSurroundings(float navButtonsShowDelay = 0);
    void Moved() { CheckSurroundings(); }
    void Ready() { CheckSurroundings(); }

    void Reset();
    static Coordinate GetObjective();

    Coordinate objective;
    Ref<NavigationButtons> NavButtons;
    TransitionObject transitionObj;
    /// By screen direction, as of the last check.
    bool canMoveUp = false;
    bool canMoveRight = false;
    bool canMoveDown = false;
    bool canMoveLeft = false;
    std::string CurrentWorld = kFirstWorld;

private:
    bool FindPortal(int direction);

    std::array<TileDataPtr, kDirectionCount> cachedTileData;
    std::array<Action, kDirectionCount> goInDirection;
    int worldOrientation = 0;
    TileDataPtr currentData;
    /// The language of the ways' names; none before the first check.
    std::optional<LanguageCode> namedIn;
};

}  // namespace game
