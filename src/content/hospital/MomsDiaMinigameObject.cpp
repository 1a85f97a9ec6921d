/*
 * Reads the save when the component is enabled and switches its own object off if the slide is
 * already taken.
 */
#include "content/hospital/MomsDiaMinigameObject.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(MomsDiaMinigameObject);

void MomsDiaMinigameObject::OnEnable() {
    if (HospitalSave().hasTakenMomsDia) Object().SetActive(false);
}

}  // namespace game
