#pragma once

#include "ui/buttons/RegularButton.h"

namespace game {

/// Closes a puzzle or an overlay, and finds its own place in either layout.
class CloseButton : public RegularButton {
public:
    static void Describe(Type<CloseButton>& type);

    void OnCreate() override;

    /// Switched on and off by the rule IsGeneralCloseButtonVisible.
    bool IsGeneralButton = false;
    bool IsMinigameButton = false;

private:
    void Place();
    void OnChangeVisible(bool visible);
};

}  // namespace game
