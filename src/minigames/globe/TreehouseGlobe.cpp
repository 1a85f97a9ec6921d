/*
 * Backs the globe's progress with two flags in the treehouse save, puzzle solved and key taken, so
 * this class holds no state of its own. The clue check passes its condition only when both the
 * telescope and the constellation flags are set.
 */
#include "minigames/globe/TreehouseGlobe.h"

#include "core/save/CurrentSave.h"
#include "minigames/shared/Rewards.h"

namespace game {

REGISTER_COMPONENT(TreehouseGlobe);

void TreehouseGlobe::Describe(Type<TreehouseGlobe>& type) {
    type.Base<Globe>();
}

bool TreehouseGlobe::HasSolvedPuzzle() const {
    return TreehouseSave().solvedGlobePuzzle;
}

void TreehouseGlobe::SetHasSolvedPuzzle(bool solved) {
    TreehouseSave().solvedGlobePuzzle = solved;
}

bool TreehouseGlobe::HasTakenKey() const {
    return TreehouseSave().grabbedGlobeKey;
}

void TreehouseGlobe::SetHasTakenKey(bool taken) {
    TreehouseSave().grabbedGlobeKey = taken;
}

void TreehouseGlobe::DetectCheating() {
    Rewards::CheckClues(TreehouseSave().usedTelescope && TreehouseSave().seenRoadMapConstallation);
}

}  // namespace game
