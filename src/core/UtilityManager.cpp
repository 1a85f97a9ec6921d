/*
 * Prepares what the game scene shares and answers for its current state. OnCreate resolves the
 * layer masks and sets up one occupancy flag for each close-up texture, before it wakes the
 * interface that may ask for them. Wall masks are then chosen by view orientation from a fixed
 * table. Textures are lent and returned through GetFreeZoomTexture and FreeZoomTexture, which keep
 * the list ordered by how long ago each was returned. Running animations are tracked by id, and
 * the two builder utilities are looked up when first needed.
 */
#include "core/UtilityManager.h"

#include "core/Priorities.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "foundation/effects/ScreenShake.h"
#include "foundation/helpers/Lists.h"
#include "world/InteractionManager.h"
#include "world/WorldScaler.h"
#include "world/tiles/BuilderUtility.h"
#include "world/tiles/LayoutsBuilder.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileHandler.h"
#include "world/transitions/TileMover.h"

namespace game {

REGISTER_COMPONENT(UtilityManager);

void MaterialListWrapper::Describe(Type<MaterialListWrapper>& type) {
    type.Field("MaterialList", &MaterialListWrapper::MaterialList).Shorthand("MaterialList");
}

void UtilityManager::Describe(Type<UtilityManager>& type) {
    type.Base<Component>()
        .Priority(Priorities::kUtility)
        .Field("worldCamera", &UtilityManager::worldCamera, Check::Required)
        .Field("UICamera", &UtilityManager::UICamera, Check::Required)
        .Field("UI3DCamera", &UtilityManager::UI3DCamera, Check::Required)
        .Field("worldScaler", &UtilityManager::worldScaler, Check::Required)
        .Field("ZoomTextures", &UtilityManager::ZoomTextures)
        .Field("CheatingAchievement", &UtilityManager::CheatingAchievement)
        .Field("mainLight", &UtilityManager::mainLight, Check::Required)
        .Field("cullLights", &UtilityManager::cullLights)
        .Field("UI", &UtilityManager::UI)
        .Field("ScreenShake", &UtilityManager::ScreenShake, Check::Required)
        .Field("zoomsHolder", &UtilityManager::zoomsHolder, Check::Required)
        .Field("zooms", &UtilityManager::zooms, Check::Required)
        .Field("wallFadeAwayMats", &UtilityManager::wallFadeAwayMats)
        .Field("pillarFadeAwayMats", &UtilityManager::pillarFadeAwayMats)
        .Field("SkipTutorial", &UtilityManager::SkipTutorial)
        .Field("previewmode", &UtilityManager::previewmode)
        .Field("dragMoveCollider", &UtilityManager::dragMoveCollider, Check::Required)
        .Field("dragRotateCollider", &UtilityManager::dragRotateCollider, Check::Required)
        .Field("previewTurnTime", &UtilityManager::previewTurnTime)
        .Field("previewTurnDelay", &UtilityManager::previewTurnDelay)
        .Method("StartPreviewMode", &UtilityManager::StartPreviewMode)
        .Method("EndPreviewMode", &UtilityManager::EndPreviewMode)
        .Method("PreviewTile", &UtilityManager::PreviewTile)
        // The save manager is older than the game scene, whose data therefore cannot refer to it.
        .Method("ResetSave", [](UtilityManager&) { SaveManager::Instance()->ResetSave(); });
}

void UtilityManager::OnCreate() {
    ClaimInstance();
    // A preview is never saved, but its tile keeps records like any other.
    if (previewmode) SaveManager::Instance()->currentSaveData = std::make_shared<SaveData>();

    defaultLayer = LayerMask::Named({"Default"});
    ignoreZoomLayer = LayerMask::Named({"IgnoreZoom"});
    ignoreTileLayer = LayerMask::Named({"IgnoreTile"});
    layoutItemLayer = LayerMask::Named({"UI3D"});
    uiLayer = LayerMask::Named({"UI"});
    zoomBubbleLayer = LayerMask::Named({"Zoom"});
    DragToMoveLayer = LayerMask::Named({"MoveTileColliders"});
    wallLayers = {LayerMask::Named({"Wall0"}), LayerMask::Named({"Wall1"}), LayerMask::Named({"Wall2"}),
                  LayerMask::Named({"Wall3"})};
    // Indexed by orientation: 0 has walls 0 and 1, 1 has 0 and 3, 2 has 2 and 3, 3 has 1 and 2.
    // Neighbouring orientations, 3 and 0 included, share exactly one wall, so a quarter turn
    // exchanges one wall for another. The order of the pairs matters, because callers receive them
    // as first and second wall.
    const auto [wall0, wall1, wall2, wall3] = wallLayers;
    wallComboLayers = {{{wall0, wall1}, {wall0, wall3}, {wall2, wall3}, {wall1, wall2}}};
    defaultAndWallLayers = defaultLayer | wall0 | wall1 | wall2 | wall3;

    interactionManager = InteractionManager::Instance();
    // Flag i belongs to texture i, so the two lists must keep the same length and order. Textures
    // added later would have no flag and never be lent.
    _isTextureOccupied.assign(ZoomTextures.size(), false);
    // Last, because the interface may come to life inside this call and ask for all of the above.
    if (UI) UI->SetActive(true);
}

Ref<BuilderUtility> UtilityManager::setupUtility() {
    // A lookup that finds nothing is not remembered, so the scene is searched again at the next
    // call. A utility given through SetSetupUtility avoids the search.
    if (!_setupUtility) _setupUtility = Scenes::FindComponent<BuilderUtility>();
    return _setupUtility;
}

Ref<LayoutsBuilder> UtilityManager::layoutUtility() {
    if (!_layoutUtility) _layoutUtility = Scenes::FindComponent<LayoutsBuilder>();
    return _layoutUtility;
}

Ref<Tile> UtilityManager::GetCurrentTile() const {
    // Both the interaction manager and its current handler can be empty early on, and either one
    // leads to an empty result.
    const Ref<TileHandler> slot = interactionManager ? interactionManager->mover->CurrentTileHandler : nullptr;
    return slot ? slot->tile : nullptr;
}

int UtilityManager::GetCurrentTileId() const {
    const Ref<Tile> tile = GetCurrentTile();
    return tile ? tile->tileId : -1;
}

void UtilityManager::SetDefaultAndActiveWallLayers(int orientation) {
    // The separate walls are not needed here, only the combined mask. The mask for zooming is
    // reset to the same value, so any different value it held is lost at this call.
    LayerMask first, second;
    defaultAndActiveWallLayers = GetDefaultAndActiveWallLayers(orientation, first, second);
    defaultAndActiveWallLayersForZoom = defaultAndActiveWallLayers;
}

LayerMask UtilityManager::GetDefaultAndActiveWallLayers(int orientation, LayerMask& wallLayer1,
                                                        LayerMask& wallLayer2) const {
    // The orientation must be 0 to 3, as at() throws for anything else. Orientation 2 gives the
    // default layer with walls 2 and 3.
    wallLayer1 = wallComboLayers.at(orientation)[0];
    wallLayer2 = wallComboLayers.at(orientation)[1];
    return defaultLayer | wallLayer1 | wallLayer2;
}

std::shared_ptr<RenderTexture> UtilityManager::GetFreeZoomTexture() {
    // Returned textures go to the back of the list, so the first free one found is the one that
    // has waited longest.
    for (size_t i = 0; i < _isTextureOccupied.size(); ++i) {
        if (_isTextureOccupied[i]) continue;
        // The texture stays taken until it is passed to FreeZoomTexture; dropping the pointer does
        // not free it.
        _isTextureOccupied[i] = true;
        return ZoomTextures.at(i);
    }
    Log::Error("Unable to find free render texture.");
    return nullptr;
}

void UtilityManager::FreeZoomTexture(std::shared_ptr<RenderTexture> rt) {
    const auto found = std::ranges::find(ZoomTextures, rt);
    // A texture that is not from this list, null included, is normally not found and is ignored.
    if (found == ZoomTextures.end()) return;
    // The flag and the texture both move to the back, which keeps their indices matched. With A, B
    // and C lent, returning A gives B, C, A and returning B then gives C, A, B, so A is lent next.
    _isTextureOccupied.erase(_isTextureOccupied.begin() + (found - ZoomTextures.begin()));
    _isTextureOccupied.push_back(false);
    std::rotate(found, found + 1, ZoomTextures.end());
}

void UtilityManager::MarkAnimationAsActive(int moduleId) {
    // An id is held once however often it is marked. Marks are not counted: two marks for 7 are
    // undone by a single MarkAnimationAsInactive(7).
    if (!Contains(_activeAnimations, moduleId)) _activeAnimations.push_back(moduleId);
}

void UtilityManager::ClearActiveAnimations() {
    if (HasActiveAnimations()) Log::Info("Cleared active animation flags.");
    // Every mark is dropped, whichever animation set it, so saving is no longer held back by one
    // that never reported its end.
    _activeAnimations.clear();
}

}  // namespace game
