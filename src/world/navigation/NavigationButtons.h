#pragma once

#include "world/data/Coordinate.h"
#include "world/navigation/NavButton.h"

namespace game {

/// The four buttons that lead to the neighbouring tiles. Directions here are those of the screen: 0 is up left,
/// and the others follow clockwise.
class NavigationButtons : public Component {
public:
    static void Describe(Type<NavigationButtons>& type);

    void OnCreate() override;
    void Reset();
    void UpdateVisibility(bool allowed);
    void UpdateEnabled(bool allowed);

    void Show() { UpdateVisibility(true); }
    void Hide() { UpdateVisibility(false); }
    void EnableAll() { UpdateEnabled(true); }
    void DisableAll() { UpdateEnabled(false); }

    void Show(int direction, float delay) { buttons.at(direction)->Show(delay); }
    void Hide(int direction) { buttons.at(direction)->Hide(); }
    void Enable(int direction) { buttons.at(direction)->Enable(); }
    void Disable(int direction) { buttons.at(direction)->Disable(); }
    void SetDirectionAllowed(int direction, bool isAllowed) { buttons.at(direction)->SetDirectionAllowed(isAllowed); }

    /// Names where the button of that screen direction leads; an empty name shows none. The card stands beside the
    /// button in landscape, away from the room above it and towards it below, where close-ups dock; in portrait, where
    /// the screen is narrow, it stands between the button and the room.
    void SetLabel(int direction, const std::string& name);

    /// Notes where each button stands, and the point that far out along its direction.
    void setScreenPos(float distance);

    std::array<Ref<NavButton>, kDirectionCount> buttons;
};

}  // namespace game
