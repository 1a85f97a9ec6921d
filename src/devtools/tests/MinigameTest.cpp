/*
 * Asks the puzzle that is open at the time of the call to close and waits frame by frame until it
 * has, and registers the testers that do no more than this.
 */
#include "devtools/tests/MinigameTest.h"

#include "minigames/FadeInMinigame.h"
#include "minigames/Minigames.h"

namespace game {

void MinigameTest::Describe(Type<MinigameTest>& type) {
    type.Base<Component>();
}

void ClosingMinigameTest::Describe(Type<ClosingMinigameTest>& type) {
    type.Base<MinigameTest>();
}

Routine CloseOpenPuzzle(float patience) {
    const Ref<Minigames> puzzles = Minigames::Instance();
    // A puzzle must be current here, since it is dereferenced just below.
    const Ref<Minigame> puzzle = puzzles->Current;
    // One that fades ignores the request while it opens or while its first words are read, so it is asked each frame.
    const bool asksEachFrame = dynamic_cast<FadeInMinigame*>(&*puzzle) != nullptr;
    bool asked = false;
    const double givesUpAt = Time::UnscaledNow() + patience;
    while (puzzles->MinigameOpened && puzzles->Current == puzzle) {
        if (Time::UnscaledNow() > givesUpAt) {
            Log::Error("The puzzle {} did not close", puzzle->Object().Name());
            co_return;
        }
        // Other puzzles are asked once. The exchange is reached only while MinigameActive is set,
        // so that one request is not used up too early.
        if (puzzles->MinigameActive && (asksEachFrame || !std::exchange(asked, true))) puzzle->ForceClose();
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(SafeTest);
REGISTER_COMPONENT(ShuffleTest);
REGISTER_COMPONENT(SurveillanceTest);
REGISTER_COMPONENT(TelescopeTest);
REGISTER_COMPONENT(ToyTest);
REGISTER_COMPONENT(TreehouseTest);
REGISTER_COMPONENT(CakeTest);

}  // namespace game
