/*
 * Shows a text and moves to another world when its balloon hides. The tile does so after arrival,
 * the boat when its registered method is called; both go through Tell, which hooks up their
 * handler, and DriftTo, which starts the transition. Each keeps the balloon, so that the handler
 * can take itself off it again. Only the tile looks for a transition already under way, and only
 * it can raise the music.
 */
#include "content/treehouse/River.h"

#include "content/treehouse/TreehouseMusic.h"
#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "items/balloons/Balloon.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

namespace {

constexpr float kMusicRiseTime = 3;

/// Shows the text and has `teller` listen to its balloon: once, however often it is told before it closes.
template <class Teller>
Ref<Balloon> Tell(Teller& teller) {
    // Teller must have a BalloonTextRef and an OnTileMonologueEvent under just these names, as
    // both classes below do.
    const auto balloon = UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(teller.BalloonTextRef));
    // Removed before it is added: a balloon still open from an earlier call would otherwise hold
    // the handler twice and start two transitions on closing.
    balloon->HandleEvent.Remove(&teller, &Teller::OnTileMonologueEvent);
    balloon->HandleEvent.Add(&teller, &Teller::OnTileMonologueEvent);
    return balloon;
}

void DriftTo(const std::string& world) {
    // The world's name is resolved to its entrance, and the change fades through white.
    InteractionManager::Instance()->spawner->StartTransition(TransitionObject{
        .destination = DataManager::Instance()->GetEntrance(world),
        .transitionType = TransitionType::FADEOUTIN,
        .transitionColor = Color::White(),
    });
}

}  // namespace

REGISTER_COMPONENT(RiverTile);
REGISTER_COMPONENT(RiverActStartItem);

void RiverTile::Describe(Type<RiverTile>& type) {
    type.Base<Tile>()
        .Field("BalloonTextRef", &RiverTile::BalloonTextRef, Check::TextKey)
        .Field("NextWorlRef", &RiverTile::NextWorlRef)
        .Field("UpdateMusicParameters", &RiverTile::UpdateMusicParameters)
        .Field("UpdateMusicProgression", &RiverTile::UpdateMusicProgression);
}

void RiverTile::ReadyBetweenArrival() {
    checkForPreferedOrientation = false;
    // Turns to orientation 0 without a visible turn, before the text appears in ReadyAfterArrival.
    InteractionManager::Instance()->mover->SetOrientationInstant(0);
}

void RiverTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    ShowTileBalloon();
}

void RiverTile::ShowTileBalloon() {
    _tileMonologue = Tell(*this);
}

void RiverTile::OnTileMonologueEvent(ShowHideEvent event) {
    // The balloon reports other events as well; only its hiding moves on.
    if (event != ShowHideEvent::OnHide) return;
    // Done before the early return below, so that the handler is off the balloon even when no
    // drift follows.
    _tileMonologue->HandleEvent.Remove(this, &RiverTile::OnTileMonologueEvent);
    // The developer menu has closed the text, and is taking the player somewhere else.
    if (UtilityManager::Instance()->previewModeOn ||
        InteractionManager::Instance()->spawner->GetQueuedTransitionsCount() > 0)
        return;
    DriftTo(NextWorlRef);
    // Reached only when the drift has started. With the flag set and the default value, the
    // progress parameter goes to 0.2 over 3 seconds.
    if (UpdateMusicParameters) {
        AudioManager::Instance()->UpdateMusicParameter(kTreehouseMusic, kTreehouseProgress, UpdateMusicProgression,
                                                       kMusicRiseTime);
    }
}

void RiverActStartItem::Describe(Type<RiverActStartItem>& type) {
    type.Base<HiddenPortalItem>()
        .Field("BalloonTextRef", &RiverActStartItem::BalloonTextRef, Check::TextKey)
        .Field("NextWorlRef", &RiverActStartItem::NextWorlRef)
        .Method("StartRiverAnimation", &RiverActStartItem::StartRiverAnimation);
}

void RiverActStartItem::StartRiverAnimation() {
    // Kept for the handler, which needs the same balloon to remove itself.
    _tileMonologue = Tell(*this);
}

void RiverActStartItem::OnTileMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    _tileMonologue->HandleEvent.Remove(this, &RiverActStartItem::OnTileMonologueEvent);
    // Sets off without touching the music.
    DriftTo(NextWorlRef);
}

}  // namespace game
