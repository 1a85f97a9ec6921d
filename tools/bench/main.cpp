// Runs the real game on its heaviest tile, as fast as it can or at its own pace at rest, until it is ended.
#include <unistd.h>

#include "HeaviestTile.h"
#include "Play.h"
#include "core/save/SaveManager.h"
#include "engine/base/Assets.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"
#include "items/balloons/Balloon.h"
#include "world/InteractionManager.h"
#include "world/data/WorldData.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/TileRotation.h"

using namespace game;

namespace {

/// Not a divisor of a quarter turn, so that every stage of the walls' fading is met.
constexpr float kDegreesPerFrame = 1.7f;

/// Continues a made-up game that stands on the tile.
void StartOn(int tileId, const WorldData& data) {
    const auto place = std::ranges::find(data.coordinates, tileId, [](const auto& each) { return each->tileId; });
    if (place == data.coordinates.end()) throw std::runtime_error(fmt::format("there is no tile {}", tileId));

    SceneLoader::BuildScene(Assets::Load("scenes/parts/managers"), Scenes::Main(), /*dormant=*/false);
    SaveManager& saves = *SaveManager::Instance();
    saves.Initiate();
    saves.ReplaceSave(0);
    saves.Slot().isStarted = true;
    saves.Slot().house.hasTutorialStarted = true;
    saves.Slot().location = {.world = (*place)->worldName, .coord = (*place)->coordinate};
    Scenes::Load("Game");
    Scenes::CompleteRequests();
}

/// Gets past the opening fade and the tile's first text: a player cannot turn it before then either.
void SkipArrival() {
    for (int step = 0; step < 120; ++step) {
        Frame::Step(0.1f, Renderer::SkipFrame);
        for (const Ref<Balloon> balloon : Scenes::FindComponents<Balloon>()) {
            if (balloon->isShowing && balloon->IsShowHideReady) balloon->Proceed();
        }
    }
}

void Turn() {
    TileRotation& rotator = *InteractionManager::Instance()->mover->rotator;
    rotator.SetRotatedAngle(Repeat(rotator.RotatedAngle() + kDegreesPerFrame, 360));
}

int Run(const std::string& mode, int tileId) {
    if (mode != "turn" && mode != "still" && mode != "rest") throw std::runtime_error("say turn, still, rest or play");
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("dunmarrowfell-bench-{}", getpid());
    {
        // At rest, it keeps the game's own pace, as a player who has let go would see it.
        Host host({.title = "Dunmarrowfell bench", .dataDir = dataDir, .benchmark = mode != "rest"});
        const auto data = WorldData::Load();
        StartOn(tileId != 0 ? tileId : bench::HeaviestTile(), *data);

        SkipArrival();
        // Now as well, since whatever measures this program may end it with a signal that cannot be caught. The save
        // of the first tile may still be on its way to the disk, and would be cut off.
        SaveManager::Instance()->FinishWriting();
        std::filesystem::remove_all(dataDir);
        while (host.Step()) {
            if (mode == "turn") Turn();
        }
    }
    std::filesystem::remove_all(dataDir);
    return Log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    int tileId = 0;
    bench::PlayOptions play;
    return CommandLine("bench", "Shows the game's heaviest tile, unthrottled, until ended.")
        .Option("MODE", mode, "turn or still; rest, at the game's own pace; or play, to time every frame of a script")
        .Option("SCRIPT", play.script, "The script for play")
        .Option("--games", play.games, "Play the script this many times in one run")
        .Option("--draw-every", play.drawEvery, "Between moves, draw only one frame in this many")
        .Option("--tile", tileId, "Show this tile instead")
        .Run(argc, argv, [&] { return mode == "play" ? bench::Play(play) : Run(mode, tileId); });
}
