/*
 * Shows a localised text in a balloon and lets taps turn its pages or close it. A new text passes
 * through SetText, which has it fitted and then brings the balloon to fittedHeight, at once while
 * hidden and by a tween while on show. LocIndex is the current page, shared by paging, showing and
 * hiding. StartShow takes the overlay and the button's clicks, and EndHide gives them back. A
 * floating balloon is closed through FloatingBalloons, which may also hide it after a while.
 */
#include "items/balloons/Balloon.h"

#include "core/localization/Language.h"
#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/tweens/Attention.h"
#include "items/balloons/Dots.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/closeups/Container.h"
#include "ui/UIManager.h"
#include "ui/buttons/TextButton.h"

namespace game {

REGISTER_COMPONENT(Balloon);

namespace {

constexpr float kResizeTime = 0.4f;
constexpr float kResizeOvershoot = 0.7f;
constexpr float kSquashScale = 0.8f;
constexpr float kSquashTime = 0.2f;

/// Ease out-back with less than the usual overshoot.
float ResizeEase(float time) {
    // Runs from 0 to 1 but passes its end on the way: about 1.02 at time 0.5, a peak near 1.05
    // around 0.64, then back to 1.
    constexpr float kBack = 1.70158f * kResizeOvershoot;
    const float left = time - 1;
    return 1 + left * left * ((kBack + 1) * left + kBack);
}

bool IsWrittenWithoutSpaces(LanguageCode language) {
    return language == LanguageCode::JA || language == LanguageCode::KO || language == LanguageCode::ZH;
}

FloatingBalloons& Floating() {
    return *UIManager::Instance()->floatingBalloon;
}

}  // namespace

void Balloon::Describe(Type<Balloon>& type) {
    type.Base<LayoutComponent>()
        .Field("balloon", &Balloon::balloon, Check::Required)
        .Field("pointer", &Balloon::pointer)
        .Field("UItext", &Balloon::UItext, Check::Required)
        .Field("dots", &Balloon::dots)
        .Field("smallDots", &Balloon::smallDots)
        .Field("textButton", &Balloon::textButton)
        .Field("pointerAlign", &Balloon::pointerAlign)
        .Field("pointerDirection", &Balloon::pointerDirection)
        .Field("pointerVerticalAlign", &Balloon::pointerVerticalAlign)
        .Field("sizeCategory", &Balloon::sizeCategory)
        .Field("isObstructing", &Balloon::isObstructing)
        .Field("isCloseable", &Balloon::isCloseable)
        .Field("isOverflow", &Balloon::isOverflow)
        .Field("IsHideable", &Balloon::IsHideable)
        .Field("activeButton", &Balloon::activeButton)
        .Field("pointerSizeMd", &Balloon::pointerSizeMd)
        .Field("padding", &Balloon::padding)
        .Field("paddingMd", &Balloon::paddingMd)
        .Field("paddingWithDots", &Balloon::paddingWithDots)
        .Field("pointerEdgeX", &Balloon::pointerEdgeX)
        .Method("GrabAttention", &Balloon::GrabAttention);
}

void Balloon::Initiate() {
    LayoutComponent::Initiate();
    refTextSize = rectTransform->Size();
    textRT = &UItext->GetRect();
    if (pointer) pointerRT = &pointer->GetRect();
    if (textButton) {
        buttonRT = &textButton->RectTransform();
        // It is switched on and off with the pages, never shown, and would otherwise ignore clicks.
        textButton->IsShowHideReady = true;
    }
    for (const Ref<Dots>& marks : {dots, smallDots}) {
        if (!marks) continue;
        marks->animated = true;
        marks->Hide();
    }
    IsShowHideReady = true;
}

void Balloon::Show(bool withTween, float delay) {
    Init();
    if (!IsShowHideReady) return;
    // Hiding goes back to the first page but leaves the last one on show.
    if (!IsFloatingBalloon && LocIndex < PageCount()) SetText(localizationItem->values.at(LocIndex));
    Cancel();
    // Cancel may have stopped a resize halfway, so the height is set straight to its goal. A
    // height of 0 means that no text has been fitted yet.
    if (fittedHeight > 0) UpdateBalloonSize(fittedHeight);
    LayoutComponent::Show(withTween, delay);
    if (HidesByItself()) Floating().SetAutoHide(text());
}

void Balloon::Hide(bool withTween, float delay) {
    if (!IsShowHideReady) return;
    if (HidesByItself()) Floating().CancelAutoHide();
    LocIndex = 0;
    ForceHide(withTween, delay);
}

// Does less than Hide: LocIndex stays where it is, and automatic hiding is not cancelled.
void Balloon::ForceHide(bool withTween, float delay) {
    Init();
    Cancel();
    LayoutComponent::Hide(withTween, delay);
}

void Balloon::StartShow() {
    LayoutComponent::StartShow();
    UIManager& ui = *UIManager::Instance();
    UItext->color = ui.textColor;
    if (IsFloatingBalloon && pointerRT) PointAtSource();
    // The flag records that this balloon holds the overlay, so a repeated StartShow takes it only
    // once. EndHide goes by the flag and not by isObstructing, which SetIsObstructing may change
    // in between.
    if (isObstructing && !isActivelyObstruction) {
        isActivelyObstruction = true;
        ui.SetActiveOverlayButton(true);
        ui.OnOverlayBackgroundClick.Add(this, &Balloon::GrabAttention);
    }
    if (textButton) {
        textButton->bg->color = ui.textButtonColor;
        // Removing the listener first keeps a second StartShow without an EndHide from registering
        // it twice, which would make one click count as two.
        textButton->HandleInputEvent.Remove(this, &Balloon::OnTextButtonInput);
        textButton->HandleInputEvent.Add(this, &Balloon::OnTextButtonInput);
    }
    if (dots) dots->SetMainColor(ui.textColor);
    ToggleSmallDots();
}

void Balloon::EndHide() {
    LayoutComponent::EndHide();
    // Floating lasts for one showing, so whoever floats the balloon has to set this again before
    // the next.
    IsFloatingBalloon = false;
    if (textButton) textButton->HandleInputEvent.Remove(this, &Balloon::OnTextButtonInput);
    if (std::exchange(isActivelyObstruction, false)) {
        UIManager::Instance()->SetActiveOverlayButton(false);
        UIManager::Instance()->OnOverlayBackgroundClick.Remove(this, &Balloon::GrabAttention);
    }
}

void Balloon::OnPointerClick() {
    if (!IsShowHideReady || !(activeButton || AnswersPointer())) return;
    // Paging comes first, and Proceed itself closes after the last page. Hide serves closeable
    // balloons and obstructing ones without pages. A balloon that fits none of these cases ignores
    // the tap.
    if (!isCloseable && PageCount() > 0) {
        Proceed();
    } else if (isCloseable || isObstructing) {
        Hide();
    } else if (IsFloatingBalloon) {
        Floating().Hide();
    }
}

void Balloon::OnPointerEnter(const PointerEvent& event) {
    if (AnswersPointer()) LayoutComponent::OnPointerEnter(event);
}

void Balloon::OnPointerExit(const PointerEvent& event) {
    if (AnswersPointer()) LayoutComponent::OnPointerExit(event);
}

void Balloon::OnTextButtonInput(InputType inputType) {
    if (inputType == InputType::OnInputClick) OnPointerClick();
}

void Balloon::GrabAttention() {
    if (!IsShowHideReady) return;
    // Repeated taps on the overlay each lead here, so a wobble or squash that still runs is ended
    // before the next begins.
    Cancel();
    PulseForAttention(Object(), scale);
}

bool Balloon::Proceed(Ref<Container> container) {
    const TextType textType = localizationItem ? localizationItem->textType : TextType::None;
    if (!HasMorePages() || textType == TextType::Random || textType == TextType::Oneshot) {
        if (container) {
            container->Collapse();
        } else if (IsFloatingBalloon) {
            Floating().Hide();
            return false;
        } else {
            Hide();
        }
        return true;
    }
    if (HidesByItself()) Floating().SetAutoHide(text());
    if (textType == TextType::RandomRepeat) {
        LocIndex = Random::Range(0, PageCount());
    } else {
        // Adding 1 stays within the pages, because HasMorePages has already ruled out the last
        // page and a missing text.
        LocIndex = textType == TextType::OneshotRepeat ? 0 : LocIndex + 1;
    }
    SetText(localizationItem->values.at(LocIndex));
    return true;
}

void Balloon::SetLocalizationItem(std::shared_ptr<game::LocalizationItem> item) {
    Init();
    Initiate();
    localizationItem = std::move(item);
    // Without an item the old words stay in the balloon; only the paging has nothing left to work
    // on.
    if (!localizationItem) return;
    if (PageCount() > 0) LocIndex = 0;
    // An item without values shows its id in place of a text.
    const std::string& first = PageCount() > 0 ? localizationItem->values[0] : localizationItem->id;
    // The same words may now have other pages after them, and the dots have just been hidden.
    if (first == text()) SetupText(first);
    SetText(first);
}

const std::string& Balloon::text() const {
    return UItext->text;
}

void Balloon::SetText(const std::string& value) {
    Init();
    // Only a PortraitTileMonologue shown in landscape, in one of these three languages, loses line
    // endings. The halved text is what gets compared below, since it is also what was put on show;
    // the raw value would look like a change every time.
    const bool halved = !PlatformManager::IsPortrait() && dynamic_cast<PortraitTileMonologue*>(this) &&
                        IsWrittenWithoutSpaces(Language::CurrentLanguage());
    const std::string shown = halved ? HalfLineEndings(value) : value;
    if (shown == text()) return;
    SetupText(shown);
    Cancel();
    // Nobody sees a hidden balloon grow, so it takes its new height without a tween.
    if (!isShowing) return UpdateBalloonSize(fittedHeight);

    // Starts from the present height and not from the last fitted one, so a resize that was
    // interrupted goes on without a jump.
    Tween::Value(Object(), rectTransform->Height(), fittedHeight, kResizeTime, Bind(this, &Balloon::UpdateBalloonSize))
        .Ease(ResizeEase);
    // A squash that was cut short must not become the size that the next one returns to.
    Object().SetLocalScale(scale);
    Tween::Scale(Object(), Vec3(kSquashScale), kSquashTime).Ease(Ease::InOutSine).PingPong(1);
}

void Balloon::SetIsObstructing(bool obstructing) {
    isObstructing = obstructing;
    if (!localizationItem) return;
    const std::string& first = PageCount() > 0 ? localizationItem->values[0] : localizationItem->id;
    if (!first.empty()) SetText(first);
}

std::string Balloon::HalfLineEndings(const std::string& value) {
    std::string halved;
    int endings = 0;
    for (const char c : value) {
        const bool isEnding = c == '\n' || c == '\t' || c == '\r';
        // The three characters share one count, which only they advance. The first is dropped and
        // the second kept, so four lines a, b, c, d become "ab" and "cd", and a carriage return
        // with its line feed leaves just the line feed.
        if (!isEnding || endings++ % 2 == 1) halved += c;
    }
    return halved;
}

int Balloon::PageCount() const {
    return localizationItem ? static_cast<int>(localizationItem->values.size()) : 0;
}

bool Balloon::HasMorePages() const {
    // With 3 pages, 0 and 1 have more after them and 2 has not. With one page or none the test
    // fails at once.
    if (!localizationItem || LocIndex >= PageCount() - 1) return false;
    return localizationItem->textType != TextType::Random && localizationItem->textType != TextType::Oneshot;
}

bool Balloon::HidesByItself() const {
    return IsFloatingBalloon && Floating().HideAutomatically;
}

bool Balloon::AnswersPointer() const {
    // An obstructing balloon blocks other input until it is closed, so it has to answer even while
    // layout actions are prevented; otherwise nothing could dismiss it.
    return isObstructing || !AreLayoutActionsPrevented();
}

}  // namespace game
