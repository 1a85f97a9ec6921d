#pragma once

#include "engine/ui/PointerHandler.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A labelled button that swaps its two colours under the pointer. Its action is bound to its toolkit button.
class RoundTextButton : public BaseButton, public PointerHandler {
public:
    static void Describe(Type<RoundTextButton>& type);

    void OnCreate() override;
    void OnDisable() override { ShowRestingColors(); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Invoke() override;

    virtual void MouseOver();
    virtual void MouseOut();

    Ref<Image> bg;
    Ref<Text> label;
    /// Gives the label the world's text colour.
    bool usesAccentColor = true;

protected:
    void StartShow() override;
    void StartHide() override;

private:
    void SetUpColors();
    void ShowRestingColors();
    void CancelColorTweens();
    void TweenColors(Color toLabel, Color toBackground);

    Color bgColor;
    Color labelColor;
};

}  // namespace game
