#pragma once

#include "Player.h"
#include "Script.h"
#include "Sight.h"
#include "minigames/Minigames.h"

/// The words a script can use; docs/formats/playthroughs.md lists them. Each file here adds its own from ON_STARTUP.
namespace autoplay {

using Verb = std::function<void(Player&, const Step&)>;
/// Answers `expect WORD ...`; it is given the line from WORD on.
using Fact = std::function<bool(const Step&)>;

void AddVerb(const std::string& word, Verb verb);
void AddFact(const std::string& word, Fact fact);
void Perform(Player& player, const Step& step);
bool Holds(const Step& fact);

/// Waits until that puzzle is open and can be played, and gives it.
template <class Puzzle>
Ref<Puzzle> WaitForPuzzle(Player& player) {
    player.WaitUntil("the puzzle to be playable", [] {
        if (!Sight::Is(RuleCondition::IS_MINIGAME_ACTIVE)) return false;
        const auto puzzle = Minigames::Instance()->Current.As<Puzzle>();
        return puzzle && !puzzle->isOpeningOrClosing && Sight::PointOnNamed("ClosePuzzle");
    });
    return Minigames::Instance()->Current.As<Puzzle>();
}

}  // namespace autoplay
