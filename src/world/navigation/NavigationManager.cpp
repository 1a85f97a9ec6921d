/*
 * Holds the player's place and the tile's turn, and works out for each grid direction whether a
 * way leads on, where to, and by what action. CanMoveInDirection is the centre of it: it fills
 * cachedTileData and goInDirection, which the getters, DoMoveInDirection and CheckSurroundings
 * read straight afterwards. ChangeTile empties both but leaves the buttons alone, so a
 * CheckSurroundings has to follow before labels and open directions match the new place.
 */
#include "world/navigation/NavigationManager.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "foundation/helpers/ExtInt.h"
#include "items/modules/ModuleInteraction.h"
#include "items/variants/HiddenPortalItem.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/data/WorldDataHandler.h"
#include "world/navigation/NavigationButtons.h"
#include "world/tiles/BuilderUtility.h"
#include "world/tiles/Tile.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

const WorldDataHandler& Worlds() {
    return DataManager::Instance()->worldDataHandler;
}

// A previewed tile whose id has no place of its own borrows the dummy of the preview's
// environment, which is given that id so that lookups by it name the right tile.
TileDataPtr PlaceOfPreview(const BuilderUtility& preview) {
    const int tileId = preview.previewTile->tileId;
    if (TileDataPtr place = Worlds().GetTileDataFromId(tileId)) return place;
    TileDataPtr dummy = Worlds().GetDummyTileData(preview.environmentType);
    dummy->coordinateObject->tileId = tileId;
    return dummy;
}

// Empty both when the place has no tile at the moment and when its tile has no name id, so callers
// need one test for the two cases.
std::string SpotOf(const TileDataPtr& place) {
    const Ref<Tile> tile = WorldsManager::Instance()->GetTile(place);
    return tile && !tile->nameId.empty() ? Language::Text(tile->nameId) : "";
}

std::string PlaceOf(const std::string& world) {
    if (!Worlds().HasWorld(world) || Worlds().GetSaveName(world).empty()) return "";
    return Language::Text(Worlds().GetSaveName(world));
}

}  // namespace

REGISTER_COMPONENT(NavigationManager);

void NavigationManager::Describe(Type<NavigationManager>& type) {
    type.Base<Component>().Field("NavButtons", &NavigationManager::NavButtons, Check::Required);
}

void NavigationManager::initiate() {
    UtilityManager& utility = *UtilityManager::Instance();
    ChangeTile(utility.previewmode ? PlaceOfPreview(*utility.setupUtility()) : Worlds().GetEntrance(CurrentWorld, 0));
    utility.SetDefaultAndActiveWallLayers(worldOrientation);
}

void NavigationManager::Update() {
    // namedIn is empty until the first check, so nothing is named early. CheckSurroundings stores
    // the new language, so one change of language causes one renaming and not one each frame.
    if (namedIn && *namedIn != Language::CurrentLanguage()) CheckSurroundings();
}

void NavigationManager::SetWorldOrientation(int orientation) {
    // Wrapped before anything uses it: a turn from 3 to 4 is stored, saved and passed on as 0.
    worldOrientation = ExtInt::DirectionModulus(orientation);
    UtilityManager::Instance()->SetDefaultAndActiveWallLayers(worldOrientation);
    CurrentSave().location.orientation = worldOrientation;
    // Comes last because the screen side of each way out depends on the new orientation.
    CheckSurroundings();
}

void NavigationManager::SetNavigationButtonsOffset(float offset) {
    if (!PlatformManager::IsPortrait()) NavButtons->Object().SetLocalPosition({0, offset, 0});
}

// The place must not be null, as its world is read at once. The prepared ways belong to the place
// just left, so they are dropped with it.
void NavigationManager::ChangeTile(TileDataPtr tileData) {
    currentData = std::move(tileData);
    CurrentWorld = currentData->world;
    cachedTileData = {};
    goInDirection = {};
}

TileDataPtr NavigationManager::GetTileData(int direction) {
    if (direction < 0) return currentData;
    // The check refreshes the cached entry before it is read, and turns away a direction past the
    // last one, so at() is not reached with a bad index.
    return CanMoveInDirection(direction) ? cachedTileData.at(direction) : nullptr;
}

std::shared_ptr<CoordinateObject> NavigationManager::GetCoordinateObject(int direction) {
    const TileDataPtr place = GetTileData(direction);
    return place ? place->coordinateObject : nullptr;
}

Ref<Tile> NavigationManager::GetCurrentTile() const {
    return WorldsManager::Instance()->GetTile(currentData);
}

TileDataPtr NavigationManager::GetDestination(const InteractionObject& interactionObject) const {
    const std::string& world = interactionObject.interactionString;
    const int number = interactionObject.interactionInt;
    // The way back ignores the number and uses the saved previous location, which yields null when
    // its world is not known.
    if (world == kPortalBack) {
        const auto& previous = CurrentSave().previousLocation;
        return Worlds().HasWorld(previous.world) ? Worlds().GetTileData(previous.world, previous.coord) : nullptr;
    }
    // The number has two meanings. Up to kLastEntranceIndex it picks an entrance of the named
    // world; above that it is the info id of a place, and the world's name plays no part.
    if (number > kLastEntranceIndex) return Worlds().GetTileDataFromInfoId(number);
    return Worlds().HasWorld(world) ? Worlds().GetEntrance(world, number) : nullptr;
}

std::string NavigationManager::NameOf(const TileDataPtr& place) const {
    if (!place) return "";
    const std::string there = PlaceOf(place->world);
    // Two worlds may be parts of one place, as the banks of the river are.
    if (!currentData || there != PlaceOf(currentData->world)) return there;
    // Within one place its name would tell the player nothing new, so the spot's is used, with the
    // place's name as the fallback for a spot without one.
    const std::string spot = SpotOf(place);
    return spot.empty() ? there : spot;
}

std::pair<std::string, std::string> NavigationManager::NamesOfHere() const {
    if (!currentData) return {};
    std::pair names{PlaceOf(currentData->world), SpotOf(currentData)};
    // A spot named like its place would show the same words twice.
    if (names.second == names.first) names.second.clear();
    return names;
}

TileDataPtr NavigationManager::WhereLeads(Item& item) const {
    // Asked first, since a hidden portal knows its destination itself and needs no portal record.
    if (const auto hidden = Ref<Item>(&item).As<HiddenPortalItem>()) return hidden->GetDestination();
    const auto isPortal = [](const ModuleInteraction* module) {
        return module && module->interactionObject.interactionType == InteractionType::PORTAL;
    };
    // A locked door leads where it will lead once it opens.
    Ref<ModuleInteraction> portal = item.Interaction();
    if (!isPortal(portal.Get())) {
        portal = nullptr;
        for (const auto& module : item.Object().GetAllInChildren<ModuleInteraction>(Inactive::Include)) {
            // The search also reaches modules of other items nested below this one; the test for
            // the nearest owner keeps their portals from being taken for this item's.
            if (module->Object().GetInParents<Item>() == &item && isPortal(module.Get())) {
                portal = module;
                break;
            }
        }
    }
    if (!portal) return nullptr;
    // Redirect needs the coordinate object of the current place, so without one the record is
    // followed as it stands.
    if (!currentData) return GetDestination(portal->interactionObject);
    return GetDestination(Tile::Redirect(portal->interactionObject, *currentData->coordinateObject));
}

TransitionObject NavigationManager::GetTransition(const InteractionObject& interactionObject) {
    return GetTransition(GetDestination(interactionObject), interactionObject);
}

TransitionObject NavigationManager::GetTransition(TileDataPtr tileData, const InteractionObject& interactionObject) {
    transitionObj = {std::move(tileData), interactionObject.transitionType, interactionObject.transitionInt,
                     interactionObject.transitionColor, interactionObject.epigraphID};
    return transitionObj;
}

// More than a question: each call rewrites this direction's destination and action. A walkable
// neighbour wins over a portal on the same side, and isTroughPortal is true only when the portal
// is what opens the way.
bool NavigationManager::CanMoveInDirection(int direction, bool& isTroughPortal) {
    isTroughPortal = false;
    // The range is tested before the arrays are indexed; GetTileData and DoMoveInDirection rely on
    // this.
    if (!currentData || direction < 0 || direction >= kDirectionCount) return false;

    const TileDataPtr neighbour = Worlds().GetWalkableNeighbour(*currentData, direction);
    cachedTileData[direction] = neighbour;
    goInDirection[direction] = nullptr;
    if (!neighbour) return isTroughPortal = FindPortal(direction);

    // The neighbour is captured by value, so the action keeps its target even after ChangeTile has
    // emptied the cache.
    goInDirection[direction] = [neighbour, direction] {
        InteractionManager::Instance()->spawner->StartTransition({neighbour, TransitionType::DIRECTION, direction});
    };
    return true;
}

bool NavigationManager::CanMoveInDirection(int direction) {
    bool isTroughPortal = false;
    return CanMoveInDirection(direction, isTroughPortal);
}

// An ordinary portal opens the way even if its destination comes out null, while a hidden one must
// have a destination. Without a tile for the current place there is no portal to find.
bool NavigationManager::FindPortal(int direction) {
    const Ref<Tile> tile = GetCurrentTile();
    if (!tile) return false;
    Ref<Item> portal;
    if (tile->IsPortalItemAvailableInDirection(direction, portal)) {
        cachedTileData[direction] = GetDestination(portal->Interaction()->interactionObject);
    } else if (tile->IsHiddenPortalItemAvailableInDirection(direction, portal)) {
        cachedTileData[direction] = portal.As<HiddenPortalItem>()->GetDestination();
        if (!cachedTileData[direction]) return false;
    } else {
        return false;
    }
    goInDirection[direction] = [portal] { InteractionManager::Instance()->Interact(portal, /*fromTile=*/true); };
    return true;
}

void NavigationManager::DoMoveInDirection(int direction) {
    // The order matters: CanMoveInDirection prepares the action that is run below, so it must have
    // returned true before goInDirection is read. A queued transition blocks the move, so repeated
    // presses do not pile up.
    if (!TutorialManager::Instance()->CanMoveTransitionInDirection(direction) || !CanMoveInDirection(direction) ||
        InteractionManager::Instance()->spawner->GetQueuedTransitionsCount() > 0) {
        return;
    }
    // The move clears the prepared actions while it runs.
    const Action go = goInDirection[direction];
    go();
}

void NavigationManager::CheckSurroundings(float) {
    if (UtilityManager::Instance()->previewmode) return;
    namedIn = Language::CurrentLanguage();
    // Ordered by screen direction, clockwise from up, to match the index computed below.
    const std::array canMove{&canMoveUp, &canMoveRight, &canMoveDown, &canMoveLeft};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        // With orientation 2, grid direction 3 gives 5, which wraps to 1, so its result goes to
        // canMoveRight and to button 1.
        const int onScreen = ExtInt::DirectionModulus(direction + worldOrientation);
        // CanMoveInDirection stands first so that the cached destination is fresh when NameOf
        // reads it. A way the tutorial bars counts as closed and loses its label too.
        const bool open =
            CanMoveInDirection(direction) && TutorialManager::Instance()->CanMoveTransitionInDirection(direction);
        *canMove[onScreen] = open;
        NavButtons->SetLabel(onScreen, open ? NameOf(cachedTileData[direction]) : "");
        NavButtons->SetDirectionAllowed(onScreen, open);
    }
}

void NavigationManager::Reset() {
    // The current world must have an entrance 1, since its coordinate is read without a test.
    objective = Worlds().GetEntrance(CurrentWorld, 1)->coordinate();
}

Coordinate NavigationManager::GetObjective() {
    // Each axis draws its sign on its own, giving for example (-2, 2), so the result never lies on
    // the origin.
    const auto twoAway = [] { return Random::Range(0, 2) == 0 ? -2 : 2; };
    return {twoAway(), twoAway()};
}

}  // namespace game
