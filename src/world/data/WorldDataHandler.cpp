/*
 * Indexes a loaded WorldData for play; process must run before any query about a world. The lists
 * of tile records, tile ids and info ids run parallel to WorldData::coordinates, so a search by
 * id, coordinate or entrance ends in one position that fits them all. Settings are read through
 * SettingsOf, which can fall back to neutral values in preview mode, while questions of geography
 * go straight to Lookup and throw for an unknown world. Recolouring touches only the copies in
 * worldsLookup, so running process again brings back the colours of the data.
 */
#include "world/data/WorldDataHandler.h"

#include "core/UtilityManager.h"
#include "engine/base/Strings.h"
#include "foundation/helpers/Lists.h"

namespace game {
namespace {

constexpr Color kPreviewGrey{0.5f, 0.5f, 0.5f, 1};

// Built once and kept for good, so getters may return references into it. Settings not named here
// keep the defaults of WorldSettings.
const WorldSettings& PreviewSettings() {
    static const WorldSettings settings = [] {
        WorldSettings neutral;
        neutral.UIAccentColor = neutral.UITextColor = neutral.UITextButtonColor = kPreviewGrey;
        neutral.ObjectViewerBackgroundColor = kPreviewGrey;
        neutral.includeInTeleportMenu = false;
        return neutral;
    }();
    return settings;
}

}  // namespace

// Starts from an empty handler so that nothing of earlier data stays behind, which also ends the
// references handed out from worldsLookup. The argument is held by value, so passing this
// handler's own data survives the reset.
void WorldDataHandler::process(std::shared_ptr<WorldData> worldData) {
    *this = {};
    data = std::move(worldData);
    // The lists get their full size first, because processWorld writes to them by position and
    // does not append.
    tileDataItems.resize(data->coordinates.size());
    tileIds.resize(data->coordinates.size());
    infoIds.resize(data->coordinates.size());
    worldLength = static_cast<int>(data->worlds.size());
    for (const WorldObject& world : data->worlds) {
        worldNames.push_back(world.name);
        worldsLookup[world.name] = processWorld(world);
    }
}

// Fills the slots of this world's places and returns its lookup, which process stores under the
// name. It relies on data being set and the lists being sized.
WorldLookup WorldDataHandler::processWorld(const WorldObject& world) {
    // Keeps an entry that is already there, so the first world listed with an environment stands
    // for it in GetDummyTileData.
    worldByEnvTypeLookup.try_emplace(world.environmentType, world.name);
    // The first initialiser copies only the WorldSettings part of the world. The tiles start empty
    // and are filled below.
    WorldLookup lookup{world, world.entranceIds, {}, world.bounds, world.coords};
    for (const int index : world.tileIds) {
        const std::shared_ptr<CoordinateObject> place = GetCoordinateObject(index);
        tileDataItems[index] = std::make_shared<TileData>(TileData{world.name, place, 0, index});
        tileIds[index] = place->tileId;
        infoIds[index] = place->infoId;
        lookup.tiles[GetCoordinateString(place->coordinate)] = index;
    }
    return lookup;
}

// Throws std::out_of_range for a position outside the list, and needs process to have set data.
std::shared_ptr<CoordinateObject> WorldDataHandler::GetCoordinateObject(int index) const {
    return data->coordinates.at(index);
}

// The key under which processWorld stores a place, so searches must build it here too. The dot
// keeps (1, 23) and (12, 3) apart, as 1.23 and 12.3.
std::string WorldDataHandler::GetCoordinateString(Coordinate coordinate) {
    return fmt::format("{0}.{1}", coordinate.x, coordinate.y);
}

const std::vector<int>& WorldDataHandler::GetBounds(const std::string& worldName) const {
    return Lookup(worldName).bounds;
}

const std::vector<Coordinate>& WorldDataHandler::GetCoordinates(const std::string& worldName) const {
    return Lookup(worldName).coords;
}

TileDataPtr WorldDataHandler::GetTileDataFromId(int tileId) const {
    return FirstWith(tileIds, tileId);
}

// Asking for 0 is no sure way to get null: it finds the first place whose info id is 0, such as a
// lettered copy.
TileDataPtr WorldDataHandler::GetTileDataFromInfoId(int infoId) const {
    return FirstWith(infoIds, infoId);
}

// Only a missing coordinate gives -1; an unknown world throws.
int WorldDataHandler::GetIndexFromCoordinate(const std::string& worldName, Coordinate coordinate) const {
    const auto& tiles = Lookup(worldName).tiles;
    const auto found = tiles.find(GetCoordinateString(coordinate));
    return found == tiles.end() ? -1 : found->second;
}

TileDataPtr WorldDataHandler::GetTileData(const std::string& worldName, Coordinate coordinate) const {
    const int index = GetIndexFromCoordinate(worldName, coordinate);
    return index < 0 ? nullptr : tileDataItems.at(index);
}

// The world is checked first, since a dummy record may name one that does not exist and the lookup
// would throw. Only the bar on the starting place counts: a blocked pair is marked on both sides,
// but BlockedDirections set under places can bar one way alone.
TileDataPtr WorldDataHandler::GetWalkableNeighbour(const TileData& from, int direction) const {
    if (!HasWorld(from.world) || from.coordinateObject->BlockedDirections.at(direction)) return nullptr;
    return GetTileData(from.world, CoordinateExtention::AddDirection(from.coordinate(), direction));
}

const std::vector<int>& WorldDataHandler::GetEntrances(const std::string& worldName) const {
    return Lookup(worldName).entrances;
}

// With two entrances, index 1 gives the second, while 2 and -1 give the first. AddWorld refuses a
// world without entrances, so a loaded world has a first.
TileDataPtr WorldDataHandler::GetEntrance(const std::string& worldName, int index) const {
    const std::vector<int>& entrances = GetEntrances(worldName);
    const bool exists = index >= 0 && index < std::ssize(entrances);
    return tileDataItems.at(entrances.at(exists ? index : 0));
}

// Each call makes a fresh place, so changing it leaves the grid alone.
TileDataPtr WorldDataHandler::GetDummyTileData(EnvironmentType environmentType) const {
    const auto found = worldByEnvTypeLookup.find(environmentType);
    const std::string world = found == worldByEnvTypeLookup.end() ? "preview" : found->second;
    return std::make_shared<TileData>(TileData{world, std::make_shared<CoordinateObject>()});
}

EnvironmentType WorldDataHandler::GetEnvironmentType(const std::string& worldName) const {
    return SettingsOf(worldName).environmentType;
}

Color WorldDataHandler::GetUIAccentColor(const std::string& worldName) const {
    return SettingsOf(worldName).UIAccentColor;
}

Color WorldDataHandler::GetUITextColor(const std::string& worldName) const {
    return SettingsOf(worldName).UITextColor;
}

Color WorldDataHandler::GetUITextButtonColor(const std::string& worldName) const {
    return SettingsOf(worldName).UITextButtonColor;
}

Color WorldDataHandler::GetObjectViewerBackgroundColor(const std::string& worldName) const {
    return SettingsOf(worldName).ObjectViewerBackgroundColor;
}

Color WorldDataHandler::GetZoomMenuBackgroundColor(const std::string& worldName) const {
    return SettingsOf(worldName).ZoomMenuBackgroundColor;
}

MusicID WorldDataHandler::GetMusicID(const std::string& worldName) const {
    return SettingsOf(worldName).musicID;
}

const std::string& WorldDataHandler::GetSaveName(const std::string& worldName) const {
    return SettingsOf(worldName).saveNameId;
}

const std::vector<std::string>& WorldDataHandler::GetNeighbours(const std::string& worldName) const {
    return SettingsOf(worldName).NeighbouringWorlds;
}

float WorldDataHandler::GetNavigationButtonsOffset(const std::string& worldName) const {
    return SettingsOf(worldName).NavigationButtonsOffset;
}

bool WorldDataHandler::GetIncludeInTeleportMenu(const std::string& worldName) const {
    return SettingsOf(worldName).includeInTeleportMenu;
}

void WorldDataHandler::SetUIAccentColor(const std::string& worldName, Color color) {
    Recolor(worldName, &WorldSettings::UIAccentColor, color);
}

void WorldDataHandler::SetUITextColor(const std::string& worldName, Color color) {
    Recolor(worldName, &WorldSettings::UITextColor, color);
}

void WorldDataHandler::SetUITextButtonColor(const std::string& worldName, Color color) {
    Recolor(worldName, &WorldSettings::UITextButtonColor, color);
}

const WorldLookup& WorldDataHandler::Lookup(const std::string& worldName) const {
    const auto found = worldsLookup.find(worldName);
    if (found == worldsLookup.end()) throw std::out_of_range(UnknownName("world", worldName, worldNames));
    return found->second;
}

// A world that exists keeps its own settings even in preview mode. Without a UtilityManager the
// answer is false, so SettingsOf goes on to Lookup and throws.
bool WorldDataHandler::IsPreviewOnly(const std::string& worldName) const {
    if (HasWorld(worldName)) return false;
    const auto utility = UtilityManager::Instance();
    return utility && utility->previewmode;
}

// Both branches are references that meet in the base type, so callers get the stored settings and
// not a copy.
const WorldSettings& WorldDataHandler::SettingsOf(const std::string& worldName) const {
    return IsPreviewOnly(worldName) ? PreviewSettings() : Lookup(worldName);
}

// The member pointer picks which colour to set. A preview-only world is skipped, as its neutral
// settings are shared and constant; any other unknown world throws.
void WorldDataHandler::Recolor(const std::string& worldName, Color WorldSettings::*setting, Color color) {
    if (!IsPreviewOnly(worldName)) worldsLookup.at(worldName).*setting = color;
}

// Searches from the front, so when several places share an id, the earliest in world and grid
// order wins.
TileDataPtr WorldDataHandler::FirstWith(const std::vector<int>& ids, int id) const {
    const int index = IndexOf(ids, id);
    return index < 0 ? nullptr : tileDataItems[index];
}

}  // namespace game
