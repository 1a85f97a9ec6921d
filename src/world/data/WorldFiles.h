#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The assets of one world: a folder under assets/worlds/ with a `world.yaml` and a file for each tile.
struct WorldFiles {
    /// Sorted by folder.
    static std::vector<WorldFiles> FindAll();
    /// The address of a world's scene.
    static std::string ScenePath(const std::string& worldName);

    /// The world's scene: its tiles under their pool, and the pool of their close-up layouts.
    Yaml SceneDocument() const;

    std::string name;
    std::string worldAsset;
    std::vector<std::string> tileAssets;
};

}  // namespace game
