#include "content/house/RadioParticles.h"

#include "content/house/HouseSave.h"

namespace game {

REGISTER_COMPONENT(RadioParticles);

void RadioParticles::Update() {
    if (HouseSave().hasTakenBattery) Object().SetActive(false);
}

}  // namespace game
