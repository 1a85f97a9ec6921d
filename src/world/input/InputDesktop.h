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

    Ref<InteractableItem> itemBelowCursor;

private:
    void CollapseBalloons();
};

}  // namespace game
