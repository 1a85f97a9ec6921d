#pragma once

#include "engine/ui/PointerHandler.h"
#include "foundation/ShowHideBehaviour.h"
#include "world/input/InputType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class TextButton;
struct LocalizationItem;

/// A bubble of advice that a click dismisses, and that may block the rest of the interface until then.
class TutorialBubble : public ShowHideBehaviour, public PointerHandler {
public:
    static void Describe(Type<TutorialBubble>& type);

    void OnPointerClick(const PointerEvent&) override { Hide(); }

    void SetLocalizationItem(std::shared_ptr<LocalizationItem> item);
    void SetText();
    void HandleInputEvent(InputType inputType);
    void GrabAttention();

    Ref<Image> bubble;
    Ref<Image> line;
    Ref<TextButton> nextButton;
    Ref<Text> text;
    bool isObstructing = true;
    std::shared_ptr<LocalizationItem> localizationItem;
    int textIndex = 0;

protected:
    void StartShow() override;
    void StartHide() override;
};

}  // namespace game
