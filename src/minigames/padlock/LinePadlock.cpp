/*
 * Runs the fridge padlock in the object viewer: it loads the peg orientations from the house save,
 * moves a selection between neighbouring pegs and opens once all of them are right. CheckUnlocked
 * starts the opening tween and schedules TweenEnd, which hides the viewer, clicks the master item
 * and sets the fridge flag in the save. On deactivation the passive padlock updates its pegs.
 */
#include "minigames/padlock/LinePadlock.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/scene/Scenes.h"
#include "foundation/tweens/GenericTween.h"
#include "items/Item.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/padlock/LinePadlockPassive.h"
#include "minigames/padlock/PadlockPeg.h"
#include "minigames/shared/Rewards.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr size_t kPegsInRow = 4;
constexpr size_t kFirstSelected = 3;

Ref<PadlockPeg> Neighbour(const PadlockPeg& peg, Direction direction) {
    switch (direction) {
        case Direction::Up: return peg.up;
        case Direction::Right: return peg.right;
        case Direction::Down: return peg.down;
        case Direction::Left: return peg.left;
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT(LinePadlock);

void LinePadlock::Describe(Type<LinePadlock>& type) {
    type.Base<LayoutItem>()
        .Field("tween", &LinePadlock::tween, Check::Required)
        .Field("pegs", &LinePadlock::pegs)
        .Field("PrintedPaperId", &LinePadlock::PrintedPaperId)
        .Field("ReligionPaperId", &LinePadlock::ReligionPaperId);
}

void LinePadlock::OnLoaded() {
    LayoutItem::OnLoaded();
    if (!pegs.empty()) return;
    pegs = Object().GetAllInChildren<PadlockPeg>(Inactive::Include);
    for (size_t i = 0; i < pegs.size(); ++i) {
        // In rows of four, peg 5 gets 4 as its left and 1 as its upper neighbour; peg 4 begins a
        // row and gets no left one. Select stays where it is when there is no neighbour that way.
        if (i % kPegsInRow != 0) {
            pegs[i]->left = pegs[i - 1];
            pegs[i - 1]->right = pegs[i];
        }
        if (i >= kPegsInRow) {
            pegs[i]->up = pegs[i - kPegsInRow];
            pegs[i - kPegsInRow]->down = pegs[i];
        }
    }
}

void LinePadlock::Activate() {
    const std::vector<int>& saved = HouseSave().fridgePadlock;
    // Restores only once; while the save is empty the flag stays down, so a later activation tries
    // again. Orientations are looked up by peg ID, not by place in the list.
    if (!_isActivated && !saved.empty()) {
        for (const auto& peg : pegs) peg->SetOrientation(saved.at(peg->ID));
        _isActivated = true;
    }
    if (!_passivePadLock) _passivePadLock = Scenes::FindComponent<LinePadlockPassive>();
}

void LinePadlock::Deactivate() {
    if (_passivePadLock) _passivePadLock->UpdatePegs();
}

void LinePadlock::Select(Direction direction) {
    // The first move starts from the fourth peg, the end of the top row, so Left goes to the
    // third.
    if (!currentSelection) currentSelection = pegs.at(kFirstSelected);
    const Ref<PadlockPeg> next = Neighbour(*currentSelection, direction);
    if (!next) return;
    currentSelection->Deselect();
    currentSelection = next;
    next->Select();
}

void LinePadlock::CheckUnlocked() {
    // Two pegs may end their turns together.
    if (IsSolved || !std::ranges::all_of(pegs, [](const auto& peg) { return peg->IsRight(); })) return;
    IsSolved = true;
    tween->Play();
    // Not the tween's own callback, which would be lost if the player closed the viewer now.
    Delay(tween->defaultDelay + tween->defaultTime, Bind(this, &LinePadlock::TweenEnd));
    AudioManager::Instance()->PlayRewardSound();
    Rewards::CheckCluesHeld({PrintedPaperId, ReligionPaperId});
}

void LinePadlock::TweenEnd() {
    ObjectViewer& viewer = *UIManager::Instance()->objectViewer;
    // The player may have closed the viewer or opened another object during the delay, and that
    // one must not be hidden.
    if (viewer.isShowing && viewer.GetCurrent() == this) viewer.Hide();
    if (masterItem) {
        masterItem->SetState(Condition::SUCCESS);
        masterItem->TriggeredClick();
    }
    HouseSave().snowStormFridge = true;
}

}  // namespace game
