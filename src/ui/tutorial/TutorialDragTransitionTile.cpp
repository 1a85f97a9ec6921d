/*
 * Loops a swipe hint that fades in at the middle of the drag area, moves in the direction the
 * tutorial asks for and waits unseen before the next round. The path is kept in the tile's own
 * space and projected anew each frame while the hand is placed, so it follows the tile and the
 * camera.
 */
#include "ui/tutorial/TutorialDragTransitionTile.h"

#include "core/UtilityManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Easing.h"
#include "ui/tutorial/HintPlacement.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(TutorialDragTransitionTile);

void TutorialDragTransitionTile::Describe(Type<TutorialDragTransitionTile>& type) {
    type.Base<Component>()
        .Field("hand", &TutorialDragTransitionTile::hand, Check::Required)
        .Field("fader", &TutorialDragTransitionTile::fader, Check::Required)
        .Field("distance", &TutorialDragTransitionTile::distance)
        .Field("timeToSwipe", &TutorialDragTransitionTile::timeToSwipe)
        .Field("appearTime", &TutorialDragTransitionTile::appearTime)
        .Field("waitTime", &TutorialDragTransitionTile::waitTime);
}

Vec3 TutorialDragTransitionTile::GetDirection(int direction) {
    switch (direction) {
        case 0: return kForward;
        case 1: return kRight;
        case 2: return -kForward;
        case 3: return -kRight;
        default: return Vec3(0);
    }
}

Vec3 TutorialDragTransitionTile::LocalToWorld(Vec3 point) {
    const auto utility = UtilityManager::Instance();
    // Goes through screen pixels because two cameras are involved: the world camera says where the
    // point appears, the interface camera which point lies there. A current tile is required.
    const Vec2 onScreen =
        utility->worldCamera->WorldToScreenPoint(utility->GetCurrentTile()->Object().TransformPoint(point));
    return utility->UICamera->ScreenToWorldPoint({onScreen, 0});
}

void TutorialDragTransitionTile::OnEnable() {
    const auto utility = UtilityManager::Instance();
    const auto area = utility->dragMoveCollider;
    // At the start of the scene it is switched on for a moment before there is any tile.
    if (const auto tile = utility->GetCurrentTile())
        tileCenter = tile->Object().InverseTransformPoint(area->Object().TransformPoint(area->Center()));
    t = 0;
    state = State::APPEARING;
}

void TutorialDragTransitionTile::Update() {
    switch (state) {
        case State::APPEARING:
            t += Time::Delta() / appearTime;
            fader->alpha = Easing::Quadratic::Out(Clamp01(t));
            PlaceOver(*hand, LocalToWorld(tileCenter));
            break;
        case State::MOVING: {
            t += Time::Delta() / timeToSwipe;
            // With direction 2 and distance 1 the hand ends one unit from the centre along
            // -kForward.
            const Vec3 end = tileCenter + GetDirection(TutorialManager::DIRECTION_TO_MOVE) * distance;
            PlaceOver(*hand, LocalToWorld(Lerp(tileCenter, end, Easing::Cubic::In(t))));
            // The hand stays opaque for the first half, then fades: at t = 0.75 the eased alpha is
            // 0.25. The state ends only once t exceeds 1, so its last frame leaves the alpha at 0
            // and WAITING needs no fade of its own.
            fader->alpha = Easing::Quadratic::In(Clamp01((1 - t) * 2));
            break;
        }
        case State::WAITING: t += Time::Delta() / waitTime; break;
    }
    if (t <= 1) return;
    t = 0;
    // Follows the declaration order of the enum, with WAITING last.
    state = state == State::WAITING ? State::APPEARING : static_cast<State>(static_cast<int>(state) + 1);
}

}  // namespace game
