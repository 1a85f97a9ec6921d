#pragma once

#include "items/balloons/BalloonTypes.h"
#include "items/closeups/LayoutComponent.h"

namespace game {

class Dots;

/// The three dots that stand in for a close-up's closed balloon. A tap raises `OnToggle`.
class CollapsedBalloon : public LayoutComponent {
public:
    static void Describe(Type<CollapsedBalloon>& type);

    void StartShow() override;
    using LayoutComponent::OnPointerClick;
    void OnPointerClick() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void SetAnchors(VerticalAlign vAlign);

    Ref<Dots> dots;
};

}  // namespace game
