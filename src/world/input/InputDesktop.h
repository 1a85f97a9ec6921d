#pragma once

#include "world/input/InputGeneral.h"

namespace game {

/// Feeds the mouse and the Escape key, and shapes the cursor by what lies under it.
class InputDesktop : public InputGeneral {
public:
    static void Describe(Type<InputDesktop>& type);

    void OnStart() override;
    void Update() override;
    void OnDisable() override;
    bool IsPointerOverUI() const override;
    void OnClicked(bool onItem) override;

    void CheckCursorIcon();
    /// Follows the typing of the developer code, and toggles the developer menu when it is complete.
    void CheckCheatcodes();

    Ref<InteractableItem> itemBelowCursor;
    /// From the settings; while it is empty nothing opens the developer menu.
    std::string toggleDevMenuCheat;
    size_t cheatindex = 0;

private:
    void CollapseBalloons();
};

}  // namespace game
