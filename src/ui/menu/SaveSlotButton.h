#pragma once

#include "engine/ui/PointerHandler.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The button of one save slot: as wide as its label, with a background under the pointer.
class SaveSlotButton : public BaseButton, public PointerHandler {
public:
    static void Describe(Type<SaveSlotButton>& type);

    void OnStart() override;
    void Select() override;
    void Deselect() override;
    void OnPointerEnter(const PointerEvent&) override { Select(); }
    void OnPointerExit(const PointerEvent&) override { Deselect(); }

    Ref<Text> label;
    Ref<Image> bg;
};

}  // namespace game
