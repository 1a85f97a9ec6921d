#pragma once

#include "engine/ui/PointerHandler.h"
#include "ui/buttons/BaseButton.h"

namespace game {

/// An outlined icon that fills with its colour under the pointer.
class IconButton : public BaseButton, public PointerHandler {
public:
    static void Describe(Type<IconButton>& type);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void SetColor(Color color) override;
    /// Fades back to the colours of a button that is not hovered.
    void ResetTween();

    Ref<Image> icon;
    Ref<Image> bg;
    Ref<Image> border;
    Color buttonTransp = Color::Clear();

protected:
    void StartShow() override;
    void EndHide() override;

private:
    void CancelColorTweens();
    void ShowRestingColors();
};

}  // namespace game
