// Where a balloon is anchored, and where its tail points.
#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"

namespace game {
namespace {

/// How far the tail reaches into the card, so that no seam shows.
constexpr float kPointerOverlap = 5;

}  // namespace

// The alignment is stored even when the balloon has no tail, since GetPointerX works from it.
// Center takes the Left branch here, with half the balloon's width as its inset.
void Balloon::SetPointerAlign(HorizontalAlign align) {
    Init();
    pointerAlign = align;
    if (!pointerRT) return;
    const bool right = align == HorizontalAlign::Right;
    pointerRT->SetSizeDelta(pointerSizeMd);
    pointerRT->SetInsetAndSize(right ? RectEdge::Right : RectEdge::Left, GetPointerX(), pointerSizeMd.x);
    FlipPointer(right);
}

void Balloon::SetPointerDirection(HorizontalAlign direction) {
    pointerDirection = direction;
    if (pointerRT) FlipPointer(pointerAlign == HorizontalAlign::Right);
}

// The card's pivot moves to the edge that carries the tail, so a position given to the balloon
// afterwards places that edge. FloatingBalloons::Place counts on this.
void Balloon::SetPointerVerticalAlign(VerticalAlign align) {
    Init();
    pointerVerticalAlign = align;
    if (!pointerRT) return;
    const bool below = align == VerticalAlign::Bottom;
    rectTransform->SetPivot(AnchorOf(below ? VerticalAlign::Bottom : VerticalAlign::Top));
    // At the bottom the tail hangs out of the card except for the overlap: a height of 30 gives an
    // inset of 5 - 30 = -25.
    pointerRT->SetInsetAndSize(below ? RectEdge::Bottom : RectEdge::Top,
                               kPointerOverlap - (below ? pointerRT->Height() : 0), pointerSizeMd.y);
    SceneObject& tail = pointerRT->Object();
    // Turns the tail over for the top edge. The x scale is kept, because FlipPointer owns it, just
    // as FlipPointer keeps this y scale.
    tail.SetLocalScale({tail.LocalScale().x, below ? 1 : -1, 1});
}

void Balloon::SetAnchors(VerticalAlign vAlign) {
    RectTransform::Of(Object()).SetAnchors(AnchorOf(vAlign));
}

float Balloon::GetPointerX() const {
    return pointerAlign == HorizontalAlign::Center ? RectTransform::Of(Object()).Width() / 2 : pointerEdgeX;
}

void Balloon::FlipPointer(bool flipped) {
    SceneObject& tail = pointerRT->Object();
    tail.SetLocalScale({flipped ? -1 : 1, tail.LocalScale().y, 1});
}

void Balloon::PointAtSource() {
    float x = 0;
    // With the portrait close-up open x stays 0, which centres the tail.
    if (!UIManager::Instance()->PortraitZoomMenu->IsOpen()) {
        FloatingBalloons& floating = *UIManager::Instance()->floatingBalloon;
        const float screenX =
            UtilityManager::Instance()->worldCamera->WorldToScreenPoint(floating.Anchor()->Position()).x;
        // Screen pixels from the card's centre, divided by the canvas scale to give canvas units:
        // 90 pixels at a scale of 2 are 45 units.
        x = (screenX - rectTransform->ScreenRect().Center().x) / floating.Canvas()->ScaleFactor();
    }
    // Keeps the tail off the card's ends. A card 400 wide with a tail 40 wide has a reach of 160,
    // so a source 250 to the right still gets 160.
    const float reach = rectTransform->Width() / 2 - pointerSizeMd.x;
    pointerRT->SetAnchoredPosition({Clamp(x, -reach, reach), pointerRT->AnchoredPosition().y});
    FlipPointer(x > 0);
}

}  // namespace game
