// A newcomer who does just what the tutorial asks, wherever it stands.
#include "Sight.h"
#include "Steps.h"
#include "ui/tutorial/TutorialManager.h"

namespace autoplay {
namespace {

Step StepAskedFor(TutorialPhase phase) {
    using enum TutorialPhase;
    switch (phase) {
        case ZOOM_ON_BOX_BEGIN:
        case ZOOM_ON_BOX_WITH_KEY: return {{"tap", "25128"}};
        case ROTATE_TILE_TO_KEY: return {{"turn", "to", "0"}};
        case ZOOM_ON_KEY: return {{"tap", "25130"}};
        case TAKE_KEY: return {{"tap", "25132"}};
        case OPEN_INVENTORY: return {{"press", "InventoryButton"}};
        case DRAG_KEY_ON_BOX: return {{"drag", "25132", "onto", "25101"}};
        case TAKE_EYE_PIECE: return {{"tap", "25126"}};
        case MOVE_TILE: return {{"walk", "down"}};
        default: return {{"close"}};
    }
}

/// Stops in the first frame of the wanted phase that falls between two actions.
void Follow(Player& player, const Step& step) {
    constexpr int kMostActions = 30;
    constexpr float kReadingTime = 1.5f;
    const auto wanted = static_cast<TutorialPhase>(step.Int(2));
    const auto phase = [] { return TutorialManager::Instance()->phase; };
    for (int actions = 0; actions < kMostActions; ++actions) {
        for (float waited = 0; waited < kReadingTime; waited += Player::kFrameTime) {
            if (phase() == wanted) return;
            player.RunFrame();
        }
        Perform(player, StepAskedFor(phase()));
    }
    throw std::runtime_error("the tutorial does not get there");
}

}  // namespace

ON_STARTUP {
    AddVerb("follow", Follow);
}

}  // namespace autoplay
