#pragma once

#include "core/environment/EnvironmentType.h"
#include "foundation/Prelude.h"

namespace game {

class Layout;
class Tile;

/// In preview mode, finds the tile and the close-up layout that the scene was opened to show.
class BuilderUtility : public Component {
public:
    static void Describe(Type<BuilderUtility>& type);

    void OnCreate() override;
    /// The root tile that is named like the main scene.
    Ref<Tile> FindTile() const;

    EnvironmentType environmentType = EnvironmentType::Blanc;
    Ref<Tile> previewTile;
    Ref<Layout> previewLayout;
    /// The name of a text asset.
    std::string localizationData;
    Ref<SceneObject> UIOverlay;
};

}  // namespace game
