#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "support/GameSceneTest.h"
#include "world/data/WorldData.h"
#include "world/transitions/TileRotation.h"

namespace game {
namespace {

/// The warm-up is meant to leave the driver nothing to prepare for the first frames of play; what a state missing
/// from it costs is a long frame, which no test can time. So this compares the states themselves.
class WarmUpTest : public GameSceneTest {
protected:
    static void Draw(int frames) {
        for (int frame = 0; frame < frames; ++frame) Frame::Step(kFrameTime, [&] { Renderer::DrawFrame(Area()); });
    }

    static PixelRect Area() { return {0, 0, kLandscape.x, kLandscape.y}; }

    /// Stands a continued game on the tile, as the player would find it, and then half turned.
    static void ShowTile(const CoordinateObject& place) {
        StartIn(place.worldName, kLandscape, place.coordinate);
        Draw(3);
        TileRotation& rotator = *Mover().rotator;
        for (const float angle : {20.0f, 45.0f, 70.0f}) {
            rotator.SetRotatedAngle(angle);
            Draw(1);
        }
        Scenes::Load("Menu");
        Scenes::CompleteRequests();
    }
};

TEST_F(WarmUpTest, RehearsesEveryStateThatTheTilesAreDrawnIn) {
    OffscreenContext context(kLandscape.x, kLandscape.y);
    Renderer::RecordDrawStates(true);
    Draw(1);
    Renderer::FinishWarmUp();
    const std::set<std::string> rehearsed = Renderer::RecordedDrawStates();

    Renderer::RecordDrawStates(true);
    const auto data = WorldData::Load();
    for (const auto& place : data->coordinates) {
        if (place->tileId >= 0) ShowTile(*place);
    }
    std::set<std::string> missing = Renderer::RecordedDrawStates();
    ASSERT_THAT(missing, testing::Not(testing::IsEmpty()));
    std::erase_if(missing, [&](const std::string& state) { return rehearsed.contains(state); });
    EXPECT_THAT(missing, testing::IsEmpty());
    Renderer::RecordDrawStates(false);
}

}  // namespace
}  // namespace game
