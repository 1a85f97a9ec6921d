#pragma once

#include "devtools/tests/TestBehaviour.h"

namespace game {

class Item;
class Minigame;
class MinigameTest;
class Minigames;

/// Opens every registered puzzle on its own item, in order, and lets that puzzle's tester play or close it. An error
/// does not stop it: each one is reported, and so is a puzzle that could not be opened.
class MinigamesTestBehaviour : public TestBehaviour {
public:
    /// How long a tested puzzle may stay open before the test counts that as an error.
    static constexpr float kPuzzlePatience = 120;
    static constexpr float kArrivalPatience = 20;

    static void Describe(Type<MinigamesTestBehaviour>& type);

    void ActivateTest() override;
    std::string ErrorLog() override;
    /// Open the puzzles without their testers, for a person to play.
    void SetManual() { manual = true; }
    void setAuto() { manual = false; }

    /// One per puzzle of the registry, in its order.
    std::vector<Ref<MinigameTest>> testers;
    bool manual = false;
    Ref<Minigames> minigames;
    bool activated = false;

protected:
    void StopAfterError() override {}

private:
    Routine Run();
    Routine TravelTo(int tileId);
    /// On the tile that has arrived, an active item first.
    static Ref<Item> FindOpener(int itemId);

    Ref<Minigame> underTest_;
};

}  // namespace game
