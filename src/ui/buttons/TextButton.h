#pragma once

#include "ui/buttons/RegularButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A button whose label takes the accent colour while it is selected.
class TextButton : public RegularButton {
public:
    static void Describe(Type<TextButton>& type);

    void OnStart() override;
    void OnDisable() override;
    void Select() override;
    void Deselect() override;

    Ref<Text> label;
    Ref<Image> selectImg;
    bool usesTextColorOnHover = false;
};

}  // namespace game
