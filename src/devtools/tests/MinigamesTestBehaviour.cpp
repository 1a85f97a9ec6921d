/*
 * Takes the registered puzzles in order, opens each on its own tile through its own item, and
 * hands it to the tester at the same position in testers. Run is one loop: a pass first waits
 * until the puzzle of the pass before has closed, then prepares and opens the next. In manual mode
 * a person plays instead, and that wait has no limit. A puzzle that cannot be opened is logged and
 * passed over.
 */
#include "devtools/tests/MinigamesTestBehaviour.h"

#include "core/UtilityManager.h"
#include "devtools/tests/MinigameTest.h"
#include "devtools/tests/TestTravel.h"
#include "engine/scene/SceneObject.h"
#include "items/Item.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"
#include "world/tiles/Tile.h"

namespace game {
namespace {

constexpr float kBeforeTheTester = 1;
/// After a puzzle was told to close and did not, before it is put away.
constexpr float kClosingPatience = 5;

}  // namespace

REGISTER_COMPONENT(MinigamesTestBehaviour);

void MinigamesTestBehaviour::Describe(Type<MinigamesTestBehaviour>& type) {
    type.Base<TestBehaviour>()
        .Field("testers", &MinigamesTestBehaviour::testers)
        .Field("manual", &MinigamesTestBehaviour::manual)
        .Method("SetManual", &MinigamesTestBehaviour::SetManual)
        .Method("setAuto", &MinigamesTestBehaviour::setAuto);
}

void MinigamesTestBehaviour::ActivateTest() {
    TestBehaviour::ActivateTest();
    activated = true;
    minigames = Minigames::Instance();
    StartRoutine(Run());
}

std::string MinigamesTestBehaviour::ErrorLog() {
    // The registry's current one is the last that opened, which need not be the one under test.
    return "A problem happened while testing the minigame : " + (underTest_ ? underTest_->Object().Name() : "none") +
           "\n";
}

Ref<Item> MinigamesTestBehaviour::FindOpener(int itemId) {
    const Ref<Tile> tile = UtilityManager::Instance()->GetCurrentTile();
    if (!tile) return nullptr;
    // An active match is returned at once. Failing that, the first inactive one is used, or null
    // if the tile has no such item.
    Ref<Item> hidden;
    // Some openers only show as the story goes on, and their puzzle can still be tried.
    for (const Ref<Item> item : tile->Object().GetAllInChildren<Item>(Inactive::Include)) {
        if (item->itemId != itemId) continue;
        if (item->Object().IsActive()) return item;
        if (!hidden) hidden = item;
    }
    return hidden;
}

Routine MinigamesTestBehaviour::Run() {
    Minigames& registry = *minigames;
    while (true) {
        HideUI();
        double givesUpAt = Time::UnscaledNow() + kPuzzlePatience;
        bool toldToClose = false;
        while (registry.MinigameOpened) {
            HideUI();
            // Closing goes in two stages. Past the first limit the error is logged and ForceClose
            // is called; if the puzzle is still open 5 seconds later, CloseComplete puts it away.
            // The break leaves only this inner wait.
            if (!manual && Time::UnscaledNow() > givesUpAt) {
                if (toldToClose) {
                    registry.Current->CloseComplete();
                    break;
                }
                Log::Error("The puzzle {} did not close", registry.Current->Object().Name());
                registry.Current->ForceClose();
                toldToClose = true;
                givesUpAt = Time::UnscaledNow() + kClosingPatience;
            }
            co_await NextFrame();
        }
        // Checked after the wait, so that the last puzzle has also closed before the run ends.
        if (index >= registry.count) break;

        // Advanced before the checks, so that every continue below moves on to the next puzzle.
        const int at = index++;
        const Ref<Minigame> puzzle = registry.minigames.at(at);
        underTest_ = puzzle;
        if (!puzzle) continue;
        const std::string name = puzzle->Object().Name();
        Log::Info("The minigames test opens {} {}", name, manual ? "for a person to play" : "for its tester");
        if (puzzle->tileId == 0) {
            Log::Warning("The minigames test skips {}, which names no tile to open it on", name);
            log += "Skipped " + name + ": it names no tile\n";
            continue;
        }
        co_await TestTravel::Arrive(puzzle->tileId, kArrivalPatience);
        // Arrive is given a time limit, so the arrival is checked before the tile is used.
        if (!TestTravel::HasArrived(puzzle->tileId)) {
            Log::Error("The tile {} of the puzzle {} did not arrive", puzzle->tileId, name);
            continue;
        }
        const Ref<Item> opener = FindOpener(puzzle->itemId);
        if (!opener) {
            Log::Error("The puzzle {} was skipped: its item {} is not on tile {}", name, puzzle->itemId,
                       puzzle->tileId);
            continue;
        }
        registry.Open(at, opener);
        if (manual) continue;
        co_await WaitSeconds(kBeforeTheTester);
        // Matched by position: with 3 testers, the puzzle at 3 gets none, just like one whose
        // entry is empty.
        const Ref<MinigameTest> tester = at < std::ssize(testers) ? testers[at] : nullptr;
        if (!tester) {
            Log::Error("The puzzle {} has no tester", name);
            puzzle->ForceClose();
            continue;
        }
        // The tester's work goes on in a routine, and the wait at the top of the next pass lasts
        // until the puzzle has closed.
        tester->Test();
    }
    activated = false;
    // From here on ErrorLog names no puzzle.
    underTest_ = nullptr;
    if (ErrorsFound() == 0) {
        log += "The script didn't find any errors\n";
    } else {
        log += fmt::format("The script found {} error{}\n", ErrorsFound(), ErrorsFound() == 1 ? "" : "s");
    }
    Finish();
}

}  // namespace game
