// How a balloon fits itself round a page of text, its dots and its button.
#include "core/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/Dots.h"
#include "ui/buttons/TextButton.h"

namespace game {
namespace {

// Seconds a text takes to slide when the room below it changes between pages.
constexpr float kTextMoveTime = 0.2f;
// Only a placeholder, because setting an inset also needs a height. SetTextSizing replaces it with
// the measured one.
constexpr float kUnfittedTextHeight = 100;
constexpr float kLargeFontSize = 49;
constexpr float kMediumFontSize = 43;

}  // namespace

void Balloon::SetupText(const std::string& newText) {
    const bool hasDots = dots && ToggleDots();
    if (!dots) ToggleSmallDots();
    if (!activeButton) ToggleButton();
    if (const Font* font = Language::GetBalloonFont()) UItext->font = *font;
    UItext->text = newText;
    // Measured last, since the preferred height depends on the font and the text set just above.
    SetTextSizing(hasDots);
}

bool Balloon::ToggleDots() {
    if (!dots) return false;
    // A slide still running from the page before would otherwise go on pulling the text away from
    // the place chosen below.
    Tween::Cancel(textRT->Object());
    if (!HasMorePages()) {
        UiTweens::MoveY(*textRT, isObstructing ? padding.bottom : paddingMd.bottom, kTextMoveTime);
        dots->Hide();
        return false;
    }
    // The first page is put in place at once. Later pages slide, as the reader is already looking
    // at the text.
    if (LocIndex == 0) {
        textRT->SetInsetAndSize(RectEdge::Bottom, paddingWithDots.bottom, kUnfittedTextHeight);
    } else {
        UiTweens::MoveY(*textRT, paddingWithDots.bottom, kTextMoveTime);
    }
    dots->Show();
    return true;
}

bool Balloon::ToggleSmallDots() {
    if (!smallDots) return false;
    HasMorePages() ? smallDots->Show() : smallDots->Hide();
    return HasMorePages();
}

bool Balloon::ToggleButton() {
    if (!textButton) return false;
    // On the last page of an obstructing balloon the button keeps the state it has. Any other
    // balloon without more pages loses it.
    if (HasMorePages() || !isObstructing) textButton->Object().SetActive(HasMorePages());
    return HasMorePages();
}

// Adds the insets to the measured text. A text 120 high with a top inset of 20 and 50 kept for the
// dots gives a fittedHeight of 190, which FloatingBalloons::Place uses as the card's height.
void Balloon::SetTextSizing(bool hasDots) {
    const BoxOffset& insets = sizeCategory == Size::md ? paddingMd : padding;
    refTextSize = {textRT->Width(), UItext->PreferredHeight()};
    textRT->SetSizeWithCurrentAnchors(RectAxis::Vertical, refTextSize.y);
    fittedHeight = refTextSize.y + insets.top + (hasDots ? paddingWithDots.bottom : insets.bottom);
}

void Balloon::UpdateBalloonSize(float val) {
    rectTransform->SetSizeWithCurrentAnchors(RectAxis::Vertical, val);
}

void Balloon::Build(std::shared_ptr<game::LocalizationItem> item, VerticalAlign verticalAlign, Size size) {
    Init();
    IsBuilt = true;
    localizationItem = std::move(item);
    pointerVerticalAlign = verticalAlign;
    sizeCategory = size;
    // Reads sizeCategory and pointerVerticalAlign, so both must be stored by now.
    Build();
    Object().SetActive(false);
}

void Balloon::Build() {
    const bool large = sizeCategory == Size::lg;
    const BoxOffset& insets = large ? padding : paddingMd;
    UItext->size = large ? kLargeFontSize : kMediumFontSize;
    if (pointerVerticalAlign == VerticalAlign::Middle) return;
    const bool fromTop = pointerVerticalAlign == VerticalAlign::Top;
    // The pivot sits on the edge the inset is measured from, so that a later change of height in
    // SetTextSizing grows away from that edge.
    textRT->SetPivot(AnchorOf(pointerVerticalAlign));
    textRT->SetInsetAndSize(fromTop ? RectEdge::Top : RectEdge::Bottom, fromTop ? insets.top : insets.bottom,
                            kUnfittedTextHeight);
}

}  // namespace game
