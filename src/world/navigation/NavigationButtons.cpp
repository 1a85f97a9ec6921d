#include "world/navigation/NavigationButtons.h"

#include "world/rules/PossibleInteractionManager.h"

namespace game {

REGISTER_COMPONENT(NavigationButtons);

void NavigationButtons::Describe(Type<NavigationButtons>& type) {
    type.Base<Component>().Field("buttons", &NavigationButtons::buttons, Check::Required);
}

void NavigationButtons::OnCreate() {
    Reset();
    PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
    rules.AreMoveInDirectionButtonsVisible.Follow(this, &NavigationButtons::UpdateVisibility);
    rules.IsMoveInDirectionClickAllowed.Follow(this, &NavigationButtons::UpdateEnabled);
}

void NavigationButtons::Reset() {
    for (const Ref<NavButton> button : buttons) button->Reset();
}

void NavigationButtons::UpdateVisibility(bool allowed) {
    for (const Ref<NavButton> button : buttons) button->UpdateVisibility(allowed);
}

void NavigationButtons::UpdateEnabled(bool allowed) {
    for (const Ref<NavButton> button : buttons) button->UpdateEnabled(allowed);
}

void NavigationButtons::setScreenPos(float distance) {
    // The tile's edges run at 30 degrees on screen.
    const Vec2 alongEdge(0.8660254f, 0.5f);
    const std::array<Vec2, kDirectionCount> corners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        NavButton& button = *buttons[direction];
        button.onScreenPos = button.Object().LocalPosition();
        button.offScreenPos = button.onScreenPos + corners[direction] * alongEdge * distance;
    }
}

}  // namespace game
