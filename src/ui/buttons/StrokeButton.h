#pragma once

#include "ui/buttons/RegularButton.h"

namespace game {

/// A button set off from what lies behind it by a stroke in the colour of the backdrop.
class StrokeButton : public RegularButton {
public:
    static void Describe(Type<StrokeButton>& type);

    void ChangeColor() override;

    Ref<Image> stroke;
};

}  // namespace game
