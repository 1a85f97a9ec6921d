#pragma once

#include "ui/buttons/RegularButton.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace game {

/// A quiet button whose graphics take the accent colour while it is selected.
class WalkthroughButton : public RegularButton {
public:
    static void Describe(Type<WalkthroughButton>& type);

    void OnStart() override;
    void OnDisable() override;
    void Select() override;
    void Deselect() override;

    std::vector<Ref<Graphic>> graphics;
    Ref<Image> selectImg;
    Color DefaultColor{1, 1, 1, 0.5f};
    bool usesTextColorOnHover = false;
};

}  // namespace game
