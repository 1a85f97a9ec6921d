/*
 * Chooses a cutscene for a lever from the tube switches and gives it a callback that writes the
 * landing tile and whatever the shot has changed. `PlayCutscene` marks the shared animation id
 * active and every callback clears it through `Land`, so the two must stay paired. The remaining
 * methods are called by the running cutscene: they fit the camera, put the close-ups away and
 * back, and lend it a cover that may be the interface's own overlay.
 */
#include "content/hospital/OrganCutsceneManager.h"

#include "content/hospital/LooneyTunesFader.h"
#include "content/hospital/OrganCutscene.h"
#include "core/UtilityManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/overlays/Fader.h"

namespace game {

namespace {

/// Where the capsule lands, by target.
constexpr int kWingEntranceTile = 720;
constexpr int kLadyTile = 712;
constexpr int kCourtyardTile = 708;
constexpr int kGentlemanTile = 706;
constexpr int kScannerTile = 705;

// Ends every callback. The tile is written before the animation is marked inactive, so saving is
// not released until the landing is in place.
void Land(int tileId) {
    HospitalSave().capsuleLocationTileId = tileId;
    UtilityManager::Instance()->MarkAnimationAsInactive(OrganCutsceneManager::_animationId);
}

}  // namespace

REGISTER_COMPONENT(OrganCutsceneManager);

void OrganCutsceneManager::Describe(Type<OrganCutsceneManager>& type) {
    using Self = OrganCutsceneManager;
    type.Base<Component>()
        .Field("OverlayFader", &Self::OverlayFader)
        .Field("CutsceneCamera", &Self::CutsceneCamera, Check::Required)
        .Field("CameraPostPross", &Self::CameraPostPross)
        .Field("LooneyTunes", &Self::LooneyTunes, Check::Required)
        .Field("PatientWingCutscene", &Self::PatientWingCutscene, Check::Required)
        .Field("FemStatueCutscene", &Self::FemStatueCutscene, Check::Required)
        .Field("TreeFailCutscene", &Self::TreeFailCutscene, Check::Required)
        .Field("TreePlasmaCutscene", &Self::TreePlasmaCutscene, Check::Required)
        .Field("MRICutscene", &Self::MRICutscene, Check::Required)
        .Field("MaleStatueCutscene", &Self::MaleStatueCutscene, Check::Required)
        .Method("HideActiveZooms", &Self::HideActiveZooms)
        .Method("ShowActiveZooms", &Self::ShowActiveZooms);
}

bool OrganCutsceneManager::PlayCutscene(int leverIndex) {
    // Refused before the animation is marked active, since no callback would follow to clear the
    // mark.
    if (!IsLever(leverIndex)) {
        Log::Error("OrganCutsceneManager - lever index of {} is not supported.", leverIndex);
        return false;
    }
    UtilityManager::Instance()->MarkAnimationAsActive(_animationId);
    // The switches are read at launch and settle the route; the callbacks fetch the save again
    // when they run, seconds later.
    const SaveDataHospital& save = HospitalSave();
    switch (leverIndex) {
        case 0:
            // `shotPlanks` is set only after the clip, so the first run still shows whole planks
            // and later ones broken planks.
            PatientWingCutscene->Play([] {
                HospitalSave().shotPlanks = true;
                Land(kWingEntranceTile);
            });
            break;
        case 1:
            FemStatueCutscene->Play([] {
                SaveDataHospital& hospital = HospitalSave();
                // The swap works both ways: a filled capsule leaves empty and an empty one leaves
                // filled. Once `openedCapsule` is set, it stays as it came.
                if (!hospital.openedCapsule) hospital.currentCapsuleFilled = !hospital.currentCapsuleFilled;
                Land(kLadyTile);
            });
            break;
        case 2:
            // `toggledTube2F` outranks `toggledTube2E`: with both set, the capsule ends in the
            // courtyard, not at the gentleman.
            if (save.toggledTube2F) {
                TreeFailCutscene->Play([] { Land(kCourtyardTile); });
            } else if (save.toggledTube2E) {
                MaleStatueCutscene->Play([] {
                    SaveDataHospital& hospital = HospitalSave();
                    // A head that has not been raised is missed and stays unshot, yet the capsule
                    // lands on the same tile.
                    if (hospital.raisedStatueHead) hospital.shotStatueHead = true;
                    Land(kGentlemanTile);
                });
            } else {
                MRICutscene->Play([] { Land(kScannerTile); });
            }
            break;
        // Only lever 3 gets here, as `IsLever` lets through 0 to 3.
        default:
            if (save.toggledTube2F) {
                TreePlasmaCutscene->Play([] {
                    HospitalSave().shotPlasma = true;
                    Land(kCourtyardTile);
                });
            } else {
                TreeFailCutscene->Play([] { Land(kCourtyardTile); });
            }
            break;
    }
    return true;
}

void OrganCutsceneManager::FitCameraToScreen() {
    if (!CutsceneCamera) return;
    engine::Camera& camera = *CutsceneCamera;
    // Zero means not captured yet. Later calls work from these first values, so repeated runs do
    // not widen the view further and further.
    if (_authoredSize <= 0) {
        _authoredSize = camera.orthographicSize;
        if (LooneyTunes) _authoredIris = LooneyTunes->normalScale;
    }
    // Half the visible width is the size times the aspect. With an authored size of 2, an aspect
    // of 0.5 needs 2.8 / 0.5 = 5.6, and the iris grows 2.8 times; an aspect of 2 needs only 1.4,
    // so 2 stays.
    camera.orthographicSize = std::max(_authoredSize, kSetHalfWidth / camera.Aspect());
    if (LooneyTunes) LooneyTunes->normalScale = _authoredIris * camera.orthographicSize / _authoredSize;
}

void OrganCutsceneManager::HideActiveZooms() {
    UIManager& ui = *UIManager::Instance();
    // In portrait the zoom menu is closed for good: `ShowActiveZooms` does nothing there.
    if (PlatformManager::IsPortrait()) {
        if (ui.PortraitZoomMenu) ui.PortraitZoomMenu->Close(/*useTween=*/true);
        return;
    }
    _activeContainers.clear();
    if (!ui.currentLayout) return;
    for (const auto& container : ui.currentLayout->containers) {
        // Only close-ups that are open now are remembered, so the return does not open others.
        if (!container || !container->IsActive || !container->IsActiveAndEnabled()) continue;
        _activeContainers.push_back(container);
        container->Hide(/*permanent=*/false);
    }
}

void OrganCutsceneManager::ShowActiveZooms() {
    if (PlatformManager::IsPortrait()) return;
    for (const auto& container : _activeContainers) {
        if (!container) continue;
        container->IsActive = true;
        container->Show();
    }
}

FaderBase& OrganCutsceneManager::Overlay() const {
    if (OverlayFader) return *OverlayFader;
    return *UIManager::Instance()->overlayBackground;
}

void OrganCutsceneManager::ResetOverlay() {
    // Cutscenes also reset on creation, when `_covering` is false; the interface's overlay may
    // then be in use elsewhere and is left alone.
    if (OverlayFader || _covering) Overlay().SetCurrent(0);
}

void OrganCutsceneManager::ShowOverlay() {
    _covering = true;
    FaderBase& overlay = Overlay();
    // A tween still running on the shared overlay would fight the cutscene's own values, and its
    // colour may have been left at something other than black.
    overlay.StopTween();
    overlay.SetFaderColor(Color::Black());
    overlay.Object().SetActive(true);
}

void OrganCutsceneManager::HideOverlay() {
    // An `OverlayFader` of its own stays active; only the borrowed overlay is switched off, and
    // only if it was taken here.
    if (!OverlayFader && _covering) Overlay().Object().SetActive(false);
    _covering = false;
}

}  // namespace game
