/*
 * Looks up the previewed tile and layout once, at creation, and keeps the results for others to
 * read.
 */
#include "world/tiles/BuilderUtility.h"

#include "items/closeups/Layout.h"
#include "world/tiles/Tile.h"

namespace game {

/// It searches for the tile before the tile switches itself off.
constexpr int kBuilderPriority = 20;

REGISTER_COMPONENT(BuilderUtility);

void BuilderUtility::Describe(Type<BuilderUtility>& type) {
    type.Base<Component>()
        .Priority(kBuilderPriority)
        .Field("environmentType", &BuilderUtility::environmentType)
        .Field("localizationData", &BuilderUtility::localizationData)
        .Field("UIOverlay", &BuilderUtility::UIOverlay);
}

void BuilderUtility::OnCreate() {
    previewTile = FindTile();
    previewLayout = Scenes::FindComponent<Layout>();
}

Ref<Tile> BuilderUtility::FindTile() const {
    for (const Ref<Tile> tile : Scenes::FindComponents<Tile>()) {
        // Both tests count: a nested tile is passed over even if its name matches. The first match
        // wins, and without one previewTile is null.
        if (!tile->Object().Parent() && tile->Object().Name() == Scenes::Main().Name()) return tile;
    }
    return nullptr;
}

}  // namespace game
