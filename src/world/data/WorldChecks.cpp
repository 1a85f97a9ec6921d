/*
 * Checks the authored worlds against their scenes and reports broken names, ids, portals and
 * places that cannot be reached. `CheckWorld` goes through one world at a time, claims its ids in
 * `claimed` and records in `ways` where each place leads. `CheckReach` then follows `ways` across
 * all worlds, so it must run after the last of them.
 */
#include "world/data/WorldChecks.h"

#include <set>

#include "engine/base/Strings.h"
#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/modules/ModuleInteraction.h"
#include "world/data/Ids.h"
#include "world/data/WorldDataHandler.h"
#include "world/tiles/Tile.h"
#include "world/tiles/TilePool.h"

namespace game {
namespace {

// Good for one run: `claimed` is never emptied, so a second `Run` would report ids from the first
// as duplicates.
class WorldChecker {
public:
    WorldChecker(const std::shared_ptr<WorldData>& data, AssetReport& report) : report(report) { worlds.process(data); }

    void Run() {
        for (const WorldObject& world : worlds.data->worlds) CheckWorld(world);
        CheckReach();
    }

private:
    void CheckWorld(const WorldObject& world) {
        // The settings and neighbour names need only the world data, so they are checked even when
        // the scene is absent.
        report.CheckFields(TypeOf<WorldSettings>(), static_cast<const WorldSettings*>(&world), world.source);
        for (const std::string& neighbour : world.NeighbouringWorlds) {
            if (!worlds.HasWorld(neighbour))
                report.Add(world.source, UnknownName("world", neighbour, worlds.GetWorldNames()));
        }
        // A scene that failed to load has been reported already.
        const Scene* scene = Scenes::Find(world.name);
        if (!scene) return;

        const TilePool& pool = scene->Roots().front()->Require<TilePool>();
        std::set<int> placed;
        // Despite the name, `tileIds` holds positions in the world data; the tile's real id comes
        // from the slot found there.
        for (const int index : world.tileIds) {
            const TileDataPtr place = PlaceAt(index);
            const CoordinateObject& slot = *place->coordinateObject;
            placed.insert(slot.tileId);
            // Zero means that the place has no info id, so many places may share it.
            if (slot.infoId != 0) Claim("info", slot.infoId, world.source);
            if (pool.ContainsTile(slot.tileId)) {
                FindWays(place, *pool.GetTile(slot.tileId));
            } else {
                report.Add(world.source, fmt::format("tile {} is on the grid, but no file holds it", slot.tileId));
            }
        }
        // The other direction: the loop above finds places without a tile, this one finds tiles
        // without a place, by means of `placed`.
        for (const Ref<SceneObject> object : pool.TileObjects) {
            const Tile& tile = object->Require<Tile>();
            CheckIds(tile);
            // The ways out that lead here say where they lead by it.
            if (tile.nameId.empty()) report.Add(tile.Source(), fmt::format("tile {} has no nameId", tile.tileId));
            if (!placed.contains(tile.tileId)) {
                report.Add(tile.Source(), fmt::format("tile {} is not on the grid of {}", tile.tileId, world.name));
            }
        }
    }

    // Claims the ids of the tile and of all it holds, and compares each owner read from the digits
    // with the tile itself. Item 25203 under tile 251 is reported, because 25203 / 100 is 252.
    void CheckIds(const Tile& tile) {
        Claim("tile", tile.tileId, tile.Source());
        const auto claimFor = [&](const char* kind, int id, int owner, SourceLocation where) {
            Claim(kind, id, where);
            if (owner != tile.tileId)
                report.Add(where, fmt::format("{} id {} does not match tile {}", kind, id, tile.tileId));
        };
        for (const Ref<Item> item : tile.allItems)
            claimFor("item", item->itemId, TileOfItem(item->itemId), item->Source());
        for (const Ref<Module> module : tile.Object().GetAllInChildren<Module>(Inactive::Include)) {
            // A tile's own modules have no id.
            if (module->moduleId != 0)
                claimFor("module", module->moduleId, TileOfModule(module->moduleId), module->Source());
        }
    }

    void Claim(const char* kind, int id, SourceLocation where) {
        // The kind is part of the key, so tile 251 and info 251 do not clash. World and file are
        // not, so an id must be unique across all worlds.
        const std::string name = fmt::format("{} id {}", kind, id);
        // `emplace` keeps the first place, so every later duplicate points back to the same one.
        const auto [first, isNew] = claimed.emplace(name, where);
        if (!isNew) report.Add(where, "duplicate " + name + ", first used at " + first->second.ToString());
    }

    // Collects the places one step away: walkable neighbours first, then the targets of portals,
    // including those on inactive objects.
    void FindWays(const TileDataPtr& place, Tile& tile) {
        std::vector<int>& onward = ways[place->index];
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            if (const TileDataPtr next = worlds.GetWalkableNeighbour(*place, direction)) onward.push_back(next->index);
        }
        for (const auto module : tile.Object().GetAllInChildren<ModuleInteraction>(Inactive::Include)) {
            if (module->interactionObject.interactionType != InteractionType::PORTAL) continue;
            // A spawner tile's own action does not count as a way out, even when it is a portal.
            if (tile.isSpawner && module == tile.tileAction) continue;
            // The slot can replace a portal's target, so the check must follow the portal as it
            // stands at this place.
            const InteractionObject portal = Tile::Redirect(module->interactionObject, *place->coordinateObject);
            if (const TileDataPtr next = FollowPortal(portal, place->world, module->Source()))
                onward.push_back(next->index);
        }
    }

    // Finds where a portal leads and reports what is wrong with it. The result is empty when the
    // target is unknown.
    TileDataPtr FollowPortal(const InteractionObject& portal, const std::string& from, SourceLocation where) {
        const std::string& world = portal.interactionString;
        const int number = portal.interactionInt;
        if (portal.transitionType == TransitionType::DEFAULT) report.Add(where, "the portal has no transitionType");
        // Where this leads depends on the player's path, so there is no fixed place to follow and
        // nothing to report.
        if (world == kPortalBack) return nullptr;

        TileDataPtr to;
        // The number decides how it is read: 20 is still an entrance of the named world, while 21
        // is looked up as an info id whatever the name says.
        if (number > kLastEntranceIndex) {
            to = worlds.GetTileDataFromInfoId(number);
        } else if (worlds.HasWorld(world) && number < std::ssize(worlds.GetEntrances(world))) {
            to = worlds.GetEntrance(world, number);
        }
        if (!to) {
            // Only neighbours are kept loaded beside the player's world, so a portal to any other
            // world is reported. Its target is still returned, and counts as reachable.
            report.Add(where, fmt::format("the portal to '{}' number {} leads nowhere", world, number));
        } else if (to->world != from && !Contains(worlds.GetNeighbours(from), to->world)) {
            report.Add(where, fmt::format("the portal leads to {}, which is no neighbour of {}", to->world, from));
        }
        return to;
    }

    void CheckReach() {
        std::vector<int> frontier;
        // The search starts where a new game does, and then adds the places that code can send the
        // player to.
        if (worlds.HasWorld(kFirstWorld)) frontier.push_back(worlds.GetEntrance(kFirstWorld, 0)->index);
        for (const WorldObject& world : worlds.data->worlds) {
            // Nothing can be said without knowing every portal.
            if (!Scenes::Find(world.name)) return;
            frontier.insert(frontier.end(), world.enteredByCode.begin(), world.enteredByCode.end());
        }
        std::set<int> reached;
        while (!frontier.empty()) {
            const int index = frontier.back();
            frontier.pop_back();
            // Each place is expanded only when first reached, so two places that lead to each
            // other do not keep the loop going.
            if (reached.insert(index).second) frontier.insert(frontier.end(), ways[index].begin(), ways[index].end());
        }
        for (const WorldObject& world : worlds.data->worlds) {
            for (const int index : world.tileIds) {
                if (reached.contains(index)) continue;
                report.Add(world.source,
                           fmt::format("no walk or portal reaches tile {}, and it is not listed under enteredByCode",
                                       worlds.GetCoordinateObject(index)->tileId));
            }
        }
    }

    // Turns a position in the world data into the shared record of that place, by way of its world
    // and coordinate.
    TileDataPtr PlaceAt(int index) const {
        const auto slot = worlds.GetCoordinateObject(index);
        return worlds.GetTileData(slot->worldName, slot->coordinate);
    }

    AssetReport& report;
    WorldDataHandler worlds;
    // From a kind and id, such as "item id 25128", to where it was first used.
    std::map<std::string, SourceLocation> claimed;
    /// From each place to those that one walk or portal reaches, by position in the world data.
    std::map<int, std::vector<int>> ways;
};

}  // namespace

// Only registers the check; the world data is loaded when the check runs.
ON_STARTUP {
    AssetChecks::Add([](AssetReport& report) { report.Try([&report] { CheckWorlds(WorldData::Load(), report); }); });
}

void CheckWorlds(const std::shared_ptr<WorldData>& data, AssetReport& report) {
    WorldChecker(data, report).Run();
}

}  // namespace game
