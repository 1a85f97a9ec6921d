/*
 * Finds the tile with the most triangles by loading each world in turn and counting what its tiles
 * draw. The answer is kept in a small file beside the executable, and a later run uses it as long
 * as it is newer than every asset. Otherwise the search runs again and rewrites the note.
 */
#include "HeaviestTile.h"

#include <fstream>

#include "engine/base/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "world/data/WorldData.h"
#include "world/tiles/Tile.h"

using namespace game;

namespace bench {
namespace {

std::size_t CountTriangles(const SceneObject& tile) {
    std::size_t triangles = 0;
    for (const Ref<MeshRenderer> renderer : tile.GetAllInChildren<MeshRenderer>()) {
        const ModelPtr model = renderer->GetModel();
        if (!model) continue;
        // Hidden indices stay in the mesh but aren't counted: 300 indices with 60 hidden make 80
        // triangles.
        for (const auto& [material, mesh] : model->parts)
            triangles += (mesh.indices.size() - mesh.hiddenIndexCount) / 3;
    }
    return triangles;
}

int SearchWorlds() {
    const auto data = WorldData::Load();
    // Triangles come first in the pair so that std::max compares by them. A tie goes to the higher
    // tile id.
    std::pair<std::size_t, int> heaviest;
    // A copy, because unloading everything empties the catalogue.
    const std::vector<SceneEntry> catalogue = Scenes::Catalogue();
    for (const SceneEntry& entry : catalogue) {
        // The catalogue also holds scenes that are not worlds, and these are passed over.
        if (std::ranges::find(data->worlds, entry.name, &WorldObject::name) == data->worlds.end()) continue;
        std::pair<std::size_t, int> world;
        for (const Ref<Tile> tile :
             Scenes::LoadDormant(entry).Roots().front()->GetAllInChildren<Tile>(Inactive::Include)) {
            world = std::max(world, {CountTriangles(tile->Object()), tile->tileId});
        }
        fmt::print("{}: tile {}, with {} triangles\n", entry.name, world.second, world.first);
        heaviest = std::max(heaviest, world);
        // Unloads before the next world is loaded, so that they don't pile up in memory.
        Scenes::UnloadAll();
        Scenes::ReleaseUnusedResources();
    }
    fmt::print("The heaviest tile is {}, with {} triangles. Run again for true launch and memory figures.\n",
               heaviest.second, heaviest.first);
    return heaviest.second;
}

bool IsNewerThanAssets(const std::filesystem::path& file) {
    const auto written = std::filesystem::last_write_time(file);
    // Strictly older: an asset written at the same moment as the note makes it stale.
    return std::ranges::all_of(std::filesystem::recursive_directory_iterator(Assets::Root()),
                               [&](const auto& asset) { return asset.last_write_time() < written; });
}

}  // namespace

int HeaviestTile() {
    const auto note = std::filesystem::read_symlink("/proc/self/exe").replace_extension("heaviest-tile");
    int tileId = 0;
    // The order matters, as asking for the time of an absent note would throw. A failed read stops
    // here and leads to the search.
    if (std::ifstream(note) >> tileId && IsNewerThanAssets(note)) return tileId;
    tileId = SearchWorlds();
    std::ofstream(note) << tileId;
    return tileId;
}

}  // namespace bench
