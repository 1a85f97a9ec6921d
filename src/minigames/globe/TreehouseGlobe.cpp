#include "minigames/globe/TreehouseGlobe.h"

#include "core/save/SaveManager.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

SaveDataTreehouse& Treehouse() {
    return SaveManager::Instance()->currentSaveData->treehouse;
}

}  // namespace

REGISTER_COMPONENT(TreehouseGlobe);

void TreehouseGlobe::Describe(Type<TreehouseGlobe>& type) {
    type.Base<Globe>();
}

bool TreehouseGlobe::HasSolvedPuzzle() const {
    return Treehouse().solvedGlobePuzzle;
}

void TreehouseGlobe::SetHasSolvedPuzzle(bool solved) {
    Treehouse().solvedGlobePuzzle = solved;
}

bool TreehouseGlobe::HasTakenKey() const {
    return Treehouse().grabbedGlobeKey;
}

void TreehouseGlobe::SetHasTakenKey(bool taken) {
    Treehouse().grabbedGlobeKey = taken;
}

void TreehouseGlobe::DetectCheating() {
    Rewards::CheckClues(Treehouse().usedTelescope && Treehouse().seenRoadMapConstallation);
}

}  // namespace game
