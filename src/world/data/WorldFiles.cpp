/*
 * Finds the worlds among the assets and builds each one's scene document in memory from the files
 * in its folder. Only the layout of folders ties a world together: an asset called world marks the
 * folder, which gives the name, and its neighbours that begin with a digit are the tiles. At
 * startup the scenes are offered to the catalogue, each with a function that builds its document
 * when called.
 */
#include "world/data/WorldFiles.h"

#include <cctype>

#include "engine/base/Assets.h"

namespace game {
namespace {

// A path without a slash comes back whole, as npos plus one wraps round to 0.
std::string LastPart(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}
std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// The class name serves twice, as the object's name and as the key that holds its fields.
Yaml PoolObject(const std::string& poolClass, const std::string& world, SourceLocation where) {
    Yaml fields = Yaml::Map(where);
    fields.Set("World", Yaml::Scalar(world, where));
    Yaml pool = Yaml::Map(where);
    pool.Set("name", Yaml::Scalar(poolClass, where));
    pool.Set(poolClass, std::move(fields));
    return pool;
}

}  // namespace

ON_STARTUP {
    Scenes::AddToCatalogue([] {
        std::vector<SceneEntry> entries;
        for (const WorldFiles& world : WorldFiles::FindAll()) {
            // The function captures its own copy of the world, because the list being looped over
            // is gone once the catalogue has its entries.
            entries.push_back({world.name, WorldFiles::ScenePath(world.name), world.worldAsset,
                               [world] { return world.SceneDocument(); }});
        }
        return entries;
    });
}

std::vector<WorldFiles> WorldFiles::FindAll() {
    const std::vector<std::string> assets = Assets::List("worlds");
    std::vector<WorldFiles> worlds;
    for (const std::string& asset : assets) {
        if (LastPart(asset) != "world") continue;
        const std::string folder = FolderOf(asset);
        WorldFiles& world = worlds.emplace_back(LastPart(folder), asset);
        for (const std::string& other : assets) {
            // std::isdigit is undefined for negative values, which a plain char may hold.
            const auto initial = static_cast<unsigned char>(LastPart(other).front());
            if (FolderOf(other) == folder && std::isdigit(initial)) world.tileAssets.push_back(other);
        }
    }
    return worlds;
}

std::string WorldFiles::ScenePath(const std::string& worldName) {
    return "Assets/_Scenes/Worlds/" + worldName + ".yaml";
}

Yaml WorldFiles::SceneDocument() const {
    const SourceLocation where = Assets::LoadRaw(worldAsset).Where();
    Yaml tiles = Yaml::List(where);
    for (const std::string& asset : tileAssets) {
        Yaml tile = Assets::Load(asset);
        // A tile's own name wins; otherwise it takes that of its file.
        if (!tile.Has("name")) tile.Set("name", Yaml::Scalar(LastPart(asset), tile.Where()));
        tiles.Append(std::move(tile));
    }
    Yaml tilePool = PoolObject("TilePool", name, where);
    tilePool.Set("children", std::move(tiles));

    Yaml roots = Yaml::List(where);
    roots.Append(std::move(tilePool));
    roots.Append(PoolObject("LayoutPool", name, where));
    return roots;
}

}  // namespace game
