/*
 * Turns each world's document into a WorldObject and a run of CoordinateObjects at the end of the
 * one list that the worlds share. AddWorld builds the Grid first, because entrances, places and
 * blocked pairs name their places by the labels written in it, and those labels last only as long
 * as the Grid. What remains afterwards are positions in the shared list, so its order must not
 * change once a world is added. The keys with a meaning of their own are taken out before the rest
 * is read as settings.
 */
#include "world/data/WorldData.h"

#include <sstream>

#include "engine/base/Assets.h"
#include "engine/base/Strings.h"
#include "foundation/helpers/Lists.h"
#include "world/data/WorldFiles.h"

namespace game {
namespace {

// Holds no place but still takes up a column, so the labels after it keep their x.
constexpr const char* kEmptyCell = ".";

/// Lays one world's grid out in the global list, and finds its places again by the labels written in the cells.
class Grid {
public:
    // The first row has y 0 and each later row is one lower. Columns are counted by words, so
    // wider gaps do not shift a cell. The rows "1 2" and ". 3" put 1 at (0, 0), 2 at (1, 0) and 3
    // at (1, -1).
    Grid(WorldData& data, WorldObject& world, const Yaml& picture) : data(data), world(world) {
        int y = 0;
        for (const std::string& row : Split(Trim(picture.AsString()), '\n')) {
            std::istringstream cells(row);
            int x = 0;
            for (std::string label; cells >> label; ++x) {
                if (label != kEmptyCell) AddPlace(label, {x, y}, picture);
            }
            --y;
        }
        if (world.coords.empty()) picture.Fail("the grid holds no tile");
    }

    // A label's position in labels is also its position in world.tileIds, which leads on to the
    // shared list. The object is held by pointer there, so the reference survives the list
    // growing.
    CoordinateObject& Place(const std::string& label, const Yaml& where) const {
        const auto found = std::ranges::find(labels, label);
        if (found == labels.end()) where.Fail(UnknownName("place", label, labels));
        return *data.coordinates[world.tileIds[found - labels.begin()]];
    }

    // Keeps the order of the list, which matters for entrances: GetEntrance asks for them by their
    // position in it.
    std::vector<int> Indices(const Yaml& list) const {
        std::vector<int> indices;
        for (const Yaml& label : list.Items()) indices.push_back(Place(label.AsString(), label).index);
        return indices;
    }

    /// Bars the way from the first of a pair of places to the second.
    void Block(const Yaml& from, const Yaml& to) const {
        // Finds the direction by trying each one until a step from the first place lands on the
        // second. Only the first place is marked, so barring both ways takes two calls.
        CoordinateObject& place = Place(from.AsString(), from);
        const Coordinate target = Place(to.AsString(), to).coordinate;
        for (int direction = 0; direction < kDirectionCount; ++direction) {
            if (CoordinateExtention::AddDirection(place.coordinate, direction) != target) continue;
            place.BlockedDirections[direction] = true;
            return;
        }
        from.Fail(fmt::format("{} and {} are not side by side", from.AsString(), to.AsString()));
    }

private:
    void AddPlace(const std::string& label, Coordinate coordinate, const Yaml& picture) {
        // The leading digits are the tile's id, and the rest only tells copies apart: 12 and 12b
        // both have tile id 12.
        const std::string digits = label.substr(0, label.find_first_not_of("0123456789"));
        const std::optional<int> tileId = ParseInt(digits);
        if (!tileId) picture.Fail("a cell is a tile's id or '.', not '" + label + "'");
        // Labels belong to one Grid, so another world may use the same one.
        if (Contains(labels, label)) picture.Fail(label + " is on the grid twice; add a letter to one");

        auto place = std::make_shared<CoordinateObject>();
        // The place's position once it is appended below; nothing else may be appended in between.
        place->index = static_cast<int>(data.coordinates.size());
        place->tileId = *tileId;
        // Only the plain label claims the info id. 12 gets 12 while 12b gets 0, unless the world's
        // places set another.
        place->infoId = digits == label ? *tileId : 0;
        place->worldName = world.name;
        place->coordinate = coordinate;
        // These three lists must grow together, since Place matches them by position.
        labels.push_back(label);
        world.tileIds.push_back(place->index);
        world.coords.push_back(coordinate);
        data.coordinates.push_back(std::move(place));
    }

    WorldData& data;
    WorldObject& world;
    std::vector<std::string> labels;
};

// Needs at least one coordinate, which the Grid's constructor ensures. For (0, 0), (1, 0) and (1,
// -1) the result is 0, -1, 1, 0.
std::vector<int> BoundsOf(const std::vector<Coordinate>& coords) {
    const auto [left, right] = std::ranges::minmax(coords, {}, &Coordinate::x);
    const auto [bottom, top] = std::ranges::minmax(coords, {}, &Coordinate::y);
    return {left.x, bottom.y, right.x, top.y};
}

}  // namespace

// The fields that an entry under places may set. Index, tile id, world name and coordinate come
// from the grid instead.
void CoordinateObject::Describe(Type<CoordinateObject>& type) {
    type.Field("isPortal", &CoordinateObject::isPortal)
        .Field("infoId", &CoordinateObject::infoId)
        .Field("overridePortalTo", &CoordinateObject::overridePortalTo)
        .Field("overridePortalInt", &CoordinateObject::overridePortalInt)
        .Field("BlockedDirections", &CoordinateObject::BlockedDirections);
}

void WorldSettings::Describe(Type<WorldSettings>& type) {
    type.Field("environmentType", &WorldSettings::environmentType)
        .Field("UIAccentColor", &WorldSettings::UIAccentColor)
        .Field("UITextColor", &WorldSettings::UITextColor)
        .Field("UITextButtonColor", &WorldSettings::UITextButtonColor)
        .Field("ObjectViewerBackgroundColor", &WorldSettings::ObjectViewerBackgroundColor)
        .Field("ZoomMenuBackgroundColor", &WorldSettings::ZoomMenuBackgroundColor)
        .Field("musicID", &WorldSettings::musicID)
        .Field("saveNameId", &WorldSettings::saveNameId, Check::TextKey)
        .Field("NavigationButtonsOffset", &WorldSettings::NavigationButtonsOffset)
        .Field("includeInTeleportMenu", &WorldSettings::includeInTeleportMenu)
        .Field("NeighbouringWorlds", &WorldSettings::NeighbouringWorlds);
}

std::shared_ptr<WorldData> WorldData::Load() {
    auto data = std::make_shared<WorldData>();
    for (const WorldFiles& files : WorldFiles::FindAll()) data->AddWorld(files.name, Assets::Load(files.worldAsset));
    return data;
}

void WorldData::AddWorld(const std::string& name, Yaml document) {
    // The handler's lookup is keyed by name, so two worlds of one name could not both be found.
    if (std::ranges::count(worlds, name, &WorldObject::name) > 0) document.Fail("a second world is named " + name);
    WorldObject world;
    world.name = name;
    world.source = document.Where();

    const Grid grid(*this, world, document["grid"]);
    document.Take("grid");
    world.bounds = BoundsOf(world.coords);
    world.entranceIds = grid.Indices(document.Take("entrances"));
    if (world.entranceIds.empty()) document.Fail("a world needs at least one entrance");
    world.enteredByCode = grid.Indices(document.Take("enteredByCode"));

    const Yaml places = document.Take("places");
    for (const auto& [label, fields] : places.Entries()) {
        CoordinateObject& place = grid.Place(label, fields);
        ReadFields(fields, TypeOf<CoordinateObject>(), &place);
        // Derived after the read, so naming a target is enough to turn the override on.
        place.doOverridePortal = !place.overridePortalTo.empty();
        // Spare entries pass: two targets with three numbers are accepted, two with one are not.
        if (place.overridePortalInt.size() < place.overridePortalTo.size()) {
            fields.Fail("each entry of overridePortalTo needs one of overridePortalInt");
        }
    }
    const Yaml blocked = document.Take("blocked");
    for (const Yaml& pair : blocked.Items()) {
        if (pair.Items().size() != 2) pair.Fail("expected two places");
        grid.Block(pair.Items()[0], pair.Items()[1]);
        grid.Block(pair.Items()[1], pair.Items()[0]);
    }

    // Comes last, when the keys handled above are out of the document.
    ReadFields(document, TypeOf<WorldSettings>(), static_cast<WorldSettings*>(&world));
    worlds.push_back(std::move(world));
}

}  // namespace game
