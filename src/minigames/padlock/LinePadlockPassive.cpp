/*
 * Draws a second view of the padlock from the orientations in the house save. If none are saved,
 * the start fills them with random values; LinePadlock reads the same list by peg ID and calls
 * UpdatePegs when it is deactivated, so that both show the same state.
 */
#include "minigames/padlock/LinePadlockPassive.h"

#include "core/save/CurrentSave.h"
#include "minigames/padlock/PadlockPeg.h"

namespace game {

REGISTER_COMPONENT(PadlockPegPassive);
REGISTER_COMPONENT(LinePadlockPassive);

void PadlockPegPassive::Describe(Type<PadlockPegPassive>& type) {
    type.Base<Component>().Field("ID", &PadlockPegPassive::ID);
}

void PadlockPegPassive::UpdateOrientation() {
    const std::vector<int>& saved = HouseSave().fridgePadlock;
    const int orientation = saved.empty() ? 0 : saved.at(ID);
    // Orientation 1 is the unturned one; 3 gives 3 - 1 = two quarter turns about x.
    Object().SetLocalEuler({static_cast<float>(orientation - 1) * PadlockPeg::kQuarterTurn, 0, 0});
}

void LinePadlockPassive::Describe(Type<LinePadlockPassive>& type) {
    type.Base<Component>().Field("Pegs", &LinePadlockPassive::Pegs);
}

void LinePadlockPassive::OnLoaded() {
    if (Pegs.empty()) Pegs = Object().GetAllInChildren<PadlockPegPassive>(Inactive::Include);
}

void LinePadlockPassive::OnStart() {
    std::vector<int>& saved = HouseSave().fridgePadlock;
    if (saved.empty()) {
        saved.resize(SaveDataHouse::kFridgePegs);
        std::ranges::generate(saved, [] { return Random::Range(1, PadlockPeg::kOrientations); });
    }
    UpdatePegs();
}

void LinePadlockPassive::UpdatePegs() {
    for (const auto& peg : Pegs) peg->UpdateOrientation();
}

}  // namespace game
