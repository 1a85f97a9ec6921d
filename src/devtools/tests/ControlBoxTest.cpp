#include "devtools/tests/ControlBoxTest.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "items/balloons/Balloon.h"
#include "minigames/Minigames.h"
#include "minigames/controlbox/BasementControlBox.h"

namespace game {
namespace {

constexpr float kShortestLeverPause = 0.1f;
constexpr float kLongestLeverPause = 0.4f;
constexpr float kLeverCatchingUp = 0.2f;
constexpr float kBetweenRightLevers = 0.4f;
/// A box that was solved before takes no levers and does not close by itself.
constexpr float kBeforeClosingTheBox = 2;

}  // namespace

REGISTER_COMPONENT(ControlBoxTest);

void ControlBoxTest::Describe(Type<ControlBoxTest>& type) {
    type.Base<MinigameTest>().Field("testDuration", &ControlBoxTest::testDuration);
}

void ControlBoxTest::Test() {
    control = Scenes::FindComponent<BasementControlBox>();
    if (!control) return Log::Error("The control box test found no open control box");
    // Every run starts from what the box shows now, so that a second run neither hangs nor miscounts.
    index = control->LitLamps() % BasementControlBox::kLamps;
    pusherEnded_ = false;
    playLeft_ = testDuration;
    activated = true;
    StartRoutine(ButtonPusher());
}

void ControlBoxTest::Update() {
    if (!activated) return;
    if (const auto found = Scenes::FindComponent<BasementControlBox>()) control = found;
    if (control && control->IsInteractable()) playLeft_ -= Time::Delta();
    if (playLeft_ > 0) return;
    activated = false;
    StartRoutine(Solver());
}

void ControlBoxTest::Press(int colorIndex) {
    control->UpdateLights(colorIndex);
    index = (index + 1) % BasementControlBox::kLamps;
}

Routine ControlBoxTest::ButtonPusher() {
    // Wren's first words hold the levers, until they are read as a player would.
    while (activated && !control->IsInteractable()) {
        if (control->tileMonologue && control->tileMonologue->Object().IsActive()) control->tileMonologue->Hide();
        co_await NextFrame();
    }
    while (activated) {
        Press(Random::Range(1, 4));
        co_await WaitSeconds(Random::Range(kShortestLeverPause, kLongestLeverPause));
    }
    pusherEnded_ = true;
}

Routine ControlBoxTest::Solver() {
    co_await WaitUntil([this] { return pusherEnded_; });
    while (index != 0) {
        Press(1);
        co_await WaitSeconds(kLeverCatchingUp);
    }
    for (const BasementControlBox::ControlBoxLight& lamp : control->Lights) {
        Press(lamp.CorrectColorIndex);
        co_await WaitSeconds(kBetweenRightLevers);
    }
    co_await WaitSeconds(kBeforeClosingTheBox);
    if (Minigames::Instance()->MinigameOpened) co_await CloseOpenPuzzle(ClosingMinigameTest::kClosingPatience);
}

}  // namespace game
