#pragma once

#include <array>

#include "core/services/Achievement.h"
#include "foundation/Prelude.h"

namespace engine {
class BoxCollider;
class Camera;
class Light;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class BuilderUtility;
class InteractionManager;
class LayoutsBuilder;
class ScreenShake;
class Tile;
class WorldScaler;

/// The materials that fade at one view orientation.
struct MaterialListWrapper {
    static void Describe(Type<MaterialListWrapper>& type);

    std::vector<std::shared_ptr<Material>> MaterialList;
};

/// The game scene's shared toolbox: cameras, layer masks, the close-ups' textures, and the marks that hold saving back.
class UtilityManager : public Component, public SceneSingleton<UtilityManager> {
public:
    static void Describe(Type<UtilityManager>& type);
    void OnCreate() override;

    /// Found in the scene on first use.
    Ref<BuilderUtility> setupUtility();
    Ref<LayoutsBuilder> layoutUtility();
    void SetSetupUtility(Ref<BuilderUtility> utility) { _setupUtility = utility; }
    void SetLayoutUtility(Ref<LayoutsBuilder> utility) { _layoutUtility = utility; }

    /// Empty before the first tile is on show; its id is then -1.
    Ref<Tile> GetCurrentTile() const;
    int GetCurrentTileId() const;

    void SetDefaultAndActiveWallLayers(int orientation);
    /// Also gives the two walls that stand at that orientation.
    LayerMask GetDefaultAndActiveWallLayers(int orientation, LayerMask& wallLayer1, LayerMask& wallLayer2) const;

    /// Lends the texture that has been free the longest; null, with an error, when all are lent.
    std::shared_ptr<RenderTexture> GetFreeZoomTexture();
    void FreeZoomTexture(std::shared_ptr<RenderTexture> rt);

    /// The game does not save while any id is marked.
    void MarkAnimationAsActive(int moduleId);
    void MarkAnimationAsInactive(int moduleId) { std::erase(_activeAnimations, moduleId); }
    void ClearActiveAnimations();
    bool HasActiveAnimations() const { return !_activeAnimations.empty(); }

    /// The preview tour shows every tile of every world from all four sides.
    void StartPreviewMode();
    void EndPreviewMode();
    /// Turns just the tile on show.
    void PreviewTile();

    Ref<Camera> worldCamera;
    Ref<Camera> UICamera;
    Ref<Camera> UI3DCamera;
    Ref<WorldScaler> worldScaler;
    std::vector<std::shared_ptr<RenderTexture>> ZoomTextures;
    /// For a puzzle solved without its clues.
    Achievement CheatingAchievement;
    Ref<Light> mainLight;
    std::vector<Ref<Light>> cullLights;
    Ref<SceneObject> UI;
    Ref<game::ScreenShake> ScreenShake;
    Ref<SceneObject> zoomsHolder;
    Ref<SceneObject> zooms;
    std::vector<MaterialListWrapper> wallFadeAwayMats;
    std::vector<MaterialListWrapper> pillarFadeAwayMats;
    bool SkipTutorial = false;
    /// One tile is shown, without a save.
    bool previewmode = false;
    bool expoIdleMode = false;

    LayerMask defaultLayer;
    LayerMask ignoreZoomLayer;
    LayerMask ignoreTileLayer;
    LayerMask uiLayer;
    LayerMask layoutItemLayer;
    LayerMask zoomBubbleLayer;
    LayerMask defaultAndWallLayers;
    LayerMask DragToMoveLayer;
    LayerMask defaultAndActiveWallLayers;
    LayerMask defaultAndActiveWallLayersForZoom;
    std::array<LayerMask, 4> wallLayers;
    /// The two walls that stand at each orientation.
    std::array<std::array<LayerMask, 2>, 4> wallComboLayers;

    Ref<BoxCollider> dragMoveCollider;
    Ref<BoxCollider> dragRotateCollider;
    Ref<InteractionManager> interactionManager;

    /// The preview tour is running.
    bool previewModeOn = false;
    int previewWorldIndex = 0;
    int previewTileIndex = 0;
    int previewOrientation = 0;
    float previewTurnTime = 1;
    float previewTurnDelay = 0.5f;

private:
    void BeginPreviewTurn();
    void SetNextTile();
    void StartTileTurn();
    void AfterTileTurn();
    void EndPreviewTurn();
    void After(float seconds, void (UtilityManager::*step)());

    std::vector<bool> _isTextureOccupied;
    std::vector<int> _activeAnimations;
    Ref<BuilderUtility> _setupUtility;
    Ref<LayoutsBuilder> _layoutUtility;
};

}  // namespace game
