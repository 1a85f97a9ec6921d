#include "support/EngineTest.h"
#include "world/transitions/TileDragMoveTransition.h"

namespace game {
namespace {

/// Follows a drag to where it was let go, then lets it go on or run back, counting frames from the decision.
class DragMoveTest : public EngineTest {
protected:
    struct Outcome {
        int almostDoneFrame = 0;
        int doneFrame = 0;
        int endFrame = 0;
    };

    Outcome Play(float releasedAt, bool succeeds) {
        const auto data = std::make_shared<DragTileData>();
        data->t = releasedAt;
        Outcome outcome;
        int frame = 0;
        const RoutineId run = owner->StartRoutine(move.FollowDragMovement(
            data, &current, &other, Vec3(-8, 0, 0), Vec3(8, 0, 0), nullptr, nullptr,
            [&](bool) { outcome.doneFrame = frame; }, [&](bool) { outcome.almostDoneFrame = frame; }));
        StepSeconds(1.5f);
        (succeeds ? data->succeeded : data->canceled) = true;
        while (run.IsRunning() && frame < 200) {
            ++frame;
            Step();
        }
        outcome.endFrame = frame;
        return outcome;
    }

    TileDragMoveTransition move;
    SceneObject& current = SceneObject::Create("current");
    SceneObject& other = SceneObject::Create("other");
    Ref<Component> owner = &SceneObject::Create("owner").Add<Component>();
};

TEST_F(DragMoveTest, TellsThatItIsAlmostDoneAsNavigationNeedsIt) {
    const struct {
        float releasedAt;
        bool succeeds;
        int almostDoneFrame;
    } cases[] = {
        {0.8f, true, 1},   // past the mark already: in the first frame that goes on
        {0.1f, false, 2},  // under the mark already: once the first frame back has been shown
    };
    for (const auto& [releasedAt, succeeds, almostDoneFrame] : cases) {
        const Outcome outcome = Play(releasedAt, succeeds);
        EXPECT_EQ(outcome.almostDoneFrame, almostDoneFrame) << releasedAt;
        EXPECT_GT(outcome.doneFrame, outcome.almostDoneFrame) << releasedAt;
        EXPECT_EQ(outcome.endFrame, outcome.doneFrame + 1) << "it waits a frame after it is done";
    }
}

TEST_F(DragMoveTest, RunningBackFromFarTellsOnlyBelowTheMark) {
    const Outcome outcome = Play(0.6f, false);
    // 0.4 of the way at a sixtieth a frame takes 24 frames; the news follows the frame that crosses 0.2.
    EXPECT_GE(outcome.almostDoneFrame, 25);
    EXPECT_LE(outcome.almostDoneFrame, 26);
    EXPECT_GE(outcome.doneFrame, 37);
    EXPECT_LE(outcome.doneFrame, 38);
}

}  // namespace
}  // namespace game
