/*
 * Adds two steps to the start of an act: a store review request before arrival, and a change of
 * the suburbs music once the act screen calls back.
 */
#include "content/suburbs/GardenHome0CTile.h"

#include "content/suburbs/SuburbsMusic.h"
#include "core/audio/AudioManager.h"
#include "core/services/ServicesManager.h"

namespace game {

namespace {

constexpr float kOpeningProgress = 0.4f;
constexpr float kOpeningTweenTime = 1;

}  // namespace

REGISTER_COMPONENT(GardenHome0CTile);

void GardenHome0CTile::ReadyBeforeArrival() {
    // Counts of 0 and 1 pass; from 2 on, no request is made.
    if (GetVisitCount() <= 1) ServicesManager::Instance()->RequestStoreReview();
    ActStartTile::ReadyBeforeArrival();
}

void GardenHome0CTile::ActScreenCallback() {
    ActStartTile::ActScreenCallback();
    // The progress parameter moves to 0.4 over one second, after the base callback has run.
    AudioManager::Instance()->UpdateMusicParameter(kSuburbsMusic, kSuburbsProgress, kOpeningProgress,
                                                   kOpeningTweenTime);
}

}  // namespace game
