/*
 * Writes the laser flag into the save at each state change: DEFAULT clears it, any other state
 * sets it.
 */
#include "content/suburbs/LaserPlaceholderItem.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(LaserPlaceholderItem);

void LaserPlaceholderItem::OnStateChange(Condition /*oldState*/, Condition newState) {
    SuburbsSave().laserIsOn = newState != Condition::DEFAULT;
}

}  // namespace game
