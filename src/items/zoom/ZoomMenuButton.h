#pragma once

#include "ui/buttons/RegularButton.h"

namespace game {

/// Opens the ring of close-ups; dimmed and silent while that is not possible.
class ZoomMenuButton : public RegularButton {
public:
    static void Describe(Type<ZoomMenuButton>& type);

    void OnCreate() override;
    void PlayButtonSound() override;

private:
    void OnChangeVisible(bool isVisible);
    void UpdateTransparency(bool isAvailable);
};

}  // namespace game
