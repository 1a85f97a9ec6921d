/*
 * Measures the frame rate tile by tile. ActivateTest has its base fill the tile list and starts
 * PerfTest, which visits a tile, lets PlayTile set the movement going, and then only waits while
 * Update counts frames. PlayTile also sets the length of that wait in realSecondsPerTiles, so it
 * has to run first. The rates are gathered apart and join the log in one piece after the last
 * tile.
 */
#include "devtools/tests/PerfTestBehaviour.h"

#include "engine/base/Workers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "items/Item.h"
#include "items/modules/ModuleZoom.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/TileRotation.h"

namespace game {
namespace {

/// The tile first turns a little, then twice round.
constexpr float kFirstTurnAngle = 1;
constexpr float kSpinAngle = 720;
// The two shares add up to one period: at 3 seconds, 0.3 for the first turn and 2.7 for the spin.
constexpr float kFirstTurnShare = 0.1f;
constexpr float kSpinShare = 0.9f;
/// Of a period, for each close-up in portrait.
constexpr float kCloseUpShare = 0.5f;

}  // namespace

REGISTER_COMPONENT(PerfTestBehaviour);

void PerfTestBehaviour::Describe(Type<PerfTestBehaviour>& type) {
    type.Base<TilesTestBehaviour>();
}

void PerfTestBehaviour::ActivateTest() {
    TilesTestBehaviour::ActivateTest();
    platform = PlatformManager::Current();
    nbFrames = 0;
    StartRoutine(PerfTest());
}

Routine PerfTestBehaviour::PerfTest() {
    std::string lines;
    while (index < std::ssize(tileIds)) {
        // Moves on before the visit, because ErrorLog names the tile at index - 1.
        const int at = index++;
        if (tileIds[at] == -1) {
            co_await WaitSeconds(secondsPerTiles);
            continue;
        }
        co_await Visit(at);
        PlayTile();
        // Only the frames of this tile's own period count.
        nbFrames = 0;
        const double began = Time::UnscaledNow();
        co_await WaitSeconds(realSecondsPerTiles);
        const double took = Time::UnscaledNow() - began;
        if (!lines.empty()) lines += "\n";
        // Divides by the measured time, not by the length asked for: 186 frames in 3.1 seconds
        // give 60.0.
        lines += fmt::format("{} : {:.1f} FPS", tileNames[at], took > 0 ? nbFrames / took : 0.0);
        Workers::ReturnFreeMemory();
    }
    log += lines;
    Finish();
}

void PerfTestBehaviour::PlayTile() {
    realSecondsPerTiles = secondsPerTiles;
    const std::vector<Ref<ModuleZoom>> zooms = Scenes::FindComponents<ModuleZoom>();
    if (platform == Platform::MOBILE_PORTRAIT) {
        std::stack<Ref<Item>> zoomItems;
        for (const Ref<ModuleZoom> zoom : zooms) {
            zoomItems.push(zoom->item);
            realSecondsPerTiles += secondsPerTiles * kCloseUpShare;
        }
        // Leaves half a period after the last close-up. At 3 seconds with two close-ups the tile
        // gets 3 + 2 * 1.5 + 1.5 = 7.5, and the last one closes at about 6.
        if (!zoomItems.empty()) realSecondsPerTiles += secondsPerTiles * kCloseUpShare;
        StartRoutine(ClickZoomPortrait(std::move(zoomItems)));
    }

    TileRotation& rotator = *InteractionManager::Instance()->mover->rotator;
    rotator.TurnTo(kFirstTurnAngle, secondsPerTiles * kFirstTurnShare, /*completeBeforeEnd=*/true, Ease::InOutQuad);
    rotator.TurnTo(kSpinAngle, secondsPerTiles * kSpinShare, /*completeBeforeEnd=*/true, Ease::InOutQuad);
    HideUI();

    // In portrait ClickZoomPortrait opens them one after another; elsewhere they are clicked
    // together, right here.
    if (platform == Platform::MOBILE_PORTRAIT) return;
    for (const Ref<ModuleZoom> zoom : zooms) {
        if (zoom && zoom->item) ClickItem(zoom->item, /*fromTile=*/true);
    }
}

Routine PerfTestBehaviour::ClickZoomPortrait(std::stack<Ref<Item>> zoomItems) {
    co_await WaitSeconds(secondsPerTiles);
    // The last one found opens first. An item that has gone by its turn is skipped without a wait.
    for (; !zoomItems.empty(); zoomItems.pop()) {
        const Ref<Item> item = zoomItems.top();
        if (!item) continue;
        ClickItem(item, /*fromTile=*/true);
        co_await WaitSeconds(secondsPerTiles * kCloseUpShare);
        UIManager::Instance()->CloseCurrentOverlay();
    }
}

}  // namespace game
