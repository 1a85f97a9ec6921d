#include "content/apartments/MaquetteTile.h"

#include "core/audio/AudioManager.h"
#include "core/platform/PlatformManager.h"
#include "core/save/CurrentSave.h"
#include "engine/tween/Tween.h"
#include "items/Item.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

namespace {

constexpr int kFrontOrientation = 0;
constexpr float kFrontTurnPerSide = 0.8f;
constexpr const char* kGlideSound = "event:/Update010320/Maquette out of table";

}  // namespace

REGISTER_COMPONENT(MaquetteTile);

void MaquetteTile::Describe(Type<MaquetteTile>& type) {
    type.Base<Tile>()
        .Field("MaquetteManipulator", &MaquetteTile::MaquetteManipulator, Check::Required)
        .Field("HospitalPortalItem", &MaquetteTile::HospitalPortalItem, Check::Required);
}

void MaquetteTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    ShowInPlace();
}

void MaquetteTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    // Only now does a turn of the tile belong to this tile; one asked for while arriving would lose its callback.
    if (ApartmentsSave().SolvedSignCode) Glide();
}

void MaquetteTile::UpdateMaquettePreview() {
    ShowInPlace();
    if (ApartmentsSave().SolvedSignCode && !IsArriving()) Glide();
}

void MaquetteTile::ShowInPlace() {
    if (_isGliding) return;
    // Each arrival with the code solved shows the glide again, from where the model stood.
    if (!_restPosition) _restPosition = MaquetteManipulator->LocalPosition();
    MaquetteManipulator->SetLocalPosition(*_restPosition);
    HospitalPortalItem->Object().SetActive(false);
    MaquetteManipulator->SetActive(true);
}

void MaquetteTile::Glide() {
    if (_isGliding) return;
    _isGliding = true;
    UIManager& ui = *UIManager::Instance();
    if (ui.PortraitZoomMenu->IsOpen()) ui.PortraitZoomMenu->Close(/*useTween=*/true);
    const auto slide = [this] {
        UIManager::Instance()->StartCutscene();
        AudioManager::Instance()->PlayOneshot(kGlideSound);
        Tween::MoveLocal(*MaquetteManipulator, kGlideTo, kGlideTime).OnComplete([this] { AfterMaquetteTween(); });
    };
    if (NavigationManager::Instance()->WorldOrientation() == kFrontOrientation) return slide();
    InteractionManager::Instance()->HandlePreferedOrientation(kFrontOrientation, slide, kFrontTurnPerSide,
                                                              /*stopCutsceneAfter=*/true);
}

void MaquetteTile::AfterMaquetteTween() {
    _isGliding = false;
    HospitalPortalItem->Object().SetActive(true);
    MaquetteManipulator->SetActive(false);
    // The way on leads off this tile; a cutscene left on would hold the player on the next.
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    InteractionManager::Instance()->Interact(HospitalPortalItem, /*fromTile=*/true);
}

}  // namespace game
