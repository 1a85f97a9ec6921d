/*
 * Polls the saved battery flag, which RadioBatteryItem sets on its click.
 */
#include "content/house/RadioParticles.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(RadioParticles);

void RadioParticles::Update() {
    if (HouseSave().hasTakenBattery) Object().SetActive(false);
}

}  // namespace game
