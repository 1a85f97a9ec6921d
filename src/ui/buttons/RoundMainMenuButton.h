#pragma once

#include "engine/ui/PointerHandler.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Fades a highlighted text in while the pointer is over the button.
class RoundMainMenuButton : public Component, public PointerHandler {
public:
    static void Describe(Type<RoundMainMenuButton>& type);

    void OnEnable() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Text> HighlightedButtonText;

private:
    static constexpr float _timeFading = 0.5f;

    void FadeTo(float alpha);
};

}  // namespace game
