/*
 * Shows one localised text and hides again on a click, on the bubble itself or through its button.
 * StartShow subscribes to the button and StartHide unsubscribes, so the two must stay mirror
 * images. An obstructing bubble also switches on the interface's overlay button, and a click on
 * the overlay background makes the bubble pulse instead of closing it.
 */
#include "ui/tutorial/TutorialBubble.h"

#include "core/localization/LocalizationItem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tweens/Attention.h"
#include "ui/UIManager.h"
#include "ui/buttons/TextButton.h"

namespace game {

REGISTER_COMPONENT(TutorialBubble);

void TutorialBubble::Describe(Type<TutorialBubble>& type) {
    type.Base<ShowHideBehaviour>()
        .Field("bubble", &TutorialBubble::bubble, Check::Required)
        .Field("line", &TutorialBubble::line, Check::Required)
        .Field("nextButton", &TutorialBubble::nextButton, Check::Required)
        .Field("text", &TutorialBubble::text, Check::Required)
        .Field("isObstructing", &TutorialBubble::isObstructing)
        .Field("textIndex", &TutorialBubble::textIndex);
}

void TutorialBubble::SetLocalizationItem(std::shared_ptr<LocalizationItem> item) {
    localizationItem = std::move(item);
    SetText();
}

void TutorialBubble::SetText() {
    // Without an item the text is cleared. A new textIndex shows only after another call, and it
    // must be a valid index into the item's values.
    text->SetContent(localizationItem ? localizationItem->values.at(textIndex) : "");
}

void TutorialBubble::HandleInputEvent(InputType inputType) {
    if (inputType == InputType::OnInputClick) Hide();
}

void TutorialBubble::StartShow() {
    nextButton->HandleInputEvent.Add(this, &TutorialBubble::HandleInputEvent);
    if (!isObstructing) return;
    const auto hub = UIManager::Instance();
    hub->SetActiveOverlayButton(true);
    hub->OnOverlayBackgroundClick.Add(this, &TutorialBubble::GrabAttention);
}

void TutorialBubble::StartHide() {
    nextButton->HandleInputEvent.Remove(this, &TutorialBubble::HandleInputEvent);
    // The flag is read afresh here, so it must not change while the bubble is up, or the overlay
    // would not be undone as StartShow set it.
    if (!isObstructing) return;
    const auto hub = UIManager::Instance();
    hub->SetActiveOverlayButton(false);
    hub->OnOverlayBackgroundClick.Remove(this, &TutorialBubble::GrabAttention);
}

void TutorialBubble::GrabAttention() {
    SceneObject& body = bubble->Object();
    // Repeated background clicks would otherwise run several pulses on the same object.
    Tween::Cancel(body);
    PulseForAttention(body, Vec3(1));
}

}  // namespace game
