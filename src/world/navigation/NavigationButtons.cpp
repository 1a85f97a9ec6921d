#include "world/navigation/NavigationButtons.h"

#include "core/platform/PlatformManager.h"
#include "world/navigation/NavLabel.h"
#include "world/rules/PossibleInteractionManager.h"

namespace game {
namespace {

/// Where each screen direction's button stands from the middle: up left, up right, down right, down left.
constexpr std::array<Vec2, kDirectionCount> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

}  // namespace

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
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        NavButton& button = *buttons[direction];
        button.onScreenPos = button.Object().LocalPosition();
        button.offScreenPos = button.onScreenPos + kCorners[direction] * alongEdge * distance;
    }
}

void NavigationButtons::SetLabel(int direction, const std::string& name) {
    NavLabel* label = buttons.at(direction)->Object().GetInChildren<NavLabel>(Inactive::Include);
    if (!label) return;
    const Vec2 corner = kCorners[direction];
    // In landscape the close-ups dock beside the lower buttons, so those name theirs on the room's side.
    label->Place(PlatformManager::IsPortrait() ? Vec2(0, 1) : Vec2(corner.x * corner.y, 0));
    label->Set(name);
}

}  // namespace game
