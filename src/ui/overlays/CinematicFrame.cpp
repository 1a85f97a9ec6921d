/*
 * Listens to the rule IsCinematicFrameVisible and tweens the border frame to 1 when it starts to
 * hold and to 0 when it ends.
 */
#include "ui/overlays/CinematicFrame.h"

#include "engine/tween/Tween.h"
#include "ui/overlays/BorderFrame.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(CinematicFrame);

void CinematicFrame::Describe(Type<CinematicFrame>& type) {
    type.Base<Component>()
        .Field("border", &CinematicFrame::border, Check::Required)
        .Field("timeToMoveBorders", &CinematicFrame::timeToMoveBorders)
        .Method("MoveBordersTo", &CinematicFrame::MoveBordersTo);
}

void CinematicFrame::OnCreate() {
    PossibleInteractionManager::Instance()->IsCinematicFrameVisible.onChange.Add(
        this, [this](bool visible) { MoveBordersTo(visible ? 1 : 0); });
    // Puts the frame outside the picture, which also switches its object off.
    border->SetCurrent(0);
}

void CinematicFrame::MoveBordersTo(float target) {
    Tween::Cancel(Object());
    // Starting from the present value lets a reversed slide turn round without a jump. The time is
    // not shortened: going from 0.5 back to 0 still takes all of timeToMoveBorders.
    Tween::Value(Object(), border->Current(), target, timeToMoveBorders, Bind(border.Get(), &BorderFrame::SetCurrent))
        .Ease(Ease::InOutQuad);
}

}  // namespace game
