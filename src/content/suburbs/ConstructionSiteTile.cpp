/*
 * Handles two separate things on one tile: where the straight beam lands, and a cement mixer's
 * loop. The loop follows arrival and departure until the save records that the mixer was stopped.
 */
#include "content/suburbs/ConstructionSiteTile.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(ConstructionSiteTile);

void ConstructionSiteTile::Describe(Type<ConstructionSiteTile>& type) {
    type.Base<TileWithLaser>()
        .Field("ZoomAreaItem", &ConstructionSiteTile::ZoomAreaItem, Check::Required)
        .Field("CementMixerAudio", &ConstructionSiteTile::CementMixerAudio, Check::Required | Check::AudioEvent)
        .Method("StopCementAudio", &ConstructionSiteTile::StopCementAudio);
}

void ConstructionSiteTile::ReadyBeforeArrival() {
    TileWithLaser::ReadyBeforeArrival();
    if (!SuburbsSave().stoppedCementMixer) Loops::Start(CementMixerAudio);
}

void ConstructionSiteTile::ReadyBeforeDeparture() {
    TileWithLaser::ReadyBeforeDeparture();
    Loops::Stop(CementMixerAudio);
}

void ConstructionSiteTile::SetLaser() {
    const bool lands = LaserPath::FromSave().Straight();
    laser->SetActive(lands);
    SetLandingState(*ZoomAreaItem, lands ? Condition::SUCCESS : Condition::DEFAULT, HasZoomedOnLaserZoom());
}

bool ConstructionSiteTile::HasZoomedOnLaserZoom() {
    // SUCCESS is the lit state here, so FOLLOWUP counts as seen, and so does FAILURE.
    return ZoomAreaItem->State() == Condition::FOLLOWUP || ZoomAreaItem->State() == Condition::FAILURE;
}

void ConstructionSiteTile::StopCementAudio() {
    // The flag keeps the next arrival from starting the loop again; stopping the loop alone would
    // last only for this visit.
    SuburbsSave().stoppedCementMixer = true;
    Loops::Stop(CementMixerAudio, kStopFadeTime);
}

}  // namespace game
