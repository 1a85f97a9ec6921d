#pragma once

#include "engine/ui/PointerHandler.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// A button with a background in the world's accent colour, a click sound and a click event.
class RegularButton : public BaseButton, public PointerHandler {
public:
    static void Describe(Type<RegularButton>& type);

    void OnCreate() override;
    /// Ignored while the button is still appearing or disappearing.
    void OnPointerClick(const PointerEvent& event) override;
    void CustomInvoke() override;

    virtual void PlayButtonSound();
    /// Takes the hub's accent colour.
    virtual void ChangeColor();
    void ResetTween();
    engine::RectTransform& RectTransform();

    Ref<Image> bg;
    Ref<engine::RectTransform> icon;
    bool usesAccentColor = true;
    Ref<engine::RectTransform> rectTransf;
    Color bgColor = Color::Black();

protected:
    void StartShow() override;
    void StartHide() override;
};

}  // namespace game
