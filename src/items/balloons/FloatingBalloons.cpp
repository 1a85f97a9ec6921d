/*
 * Shows one line at a time in a balloon placed near its source on the screen. The Show variants
 * lead to ShowLine, which records the source, sets the text, places the card and shows it.
 * LateUpdate places it again when the surroundings change. A line may hold back a remote portal or
 * the portrait close-up's text, and OnBalloonEvent releases both once the balloon reports that it
 * has hidden.
 */
#include "items/balloons/FloatingBalloons.h"

#include "core/UtilityManager.h"
#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "items/closeups/Layout.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/layout/ScreenAreas.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(FloatingBalloons);

namespace {

constexpr int kLeastReadingSeconds = 4;
constexpr int kCharactersPerExtraSecond = 50;
constexpr float kHeightAboveSource = 50;
/// As a fraction of the screen's height.
constexpr float kHeightOverZoomMenu = 0.75f;

}  // namespace

void FloatingBalloons::Describe(Type<FloatingBalloons>& type) {
    type.Base<Component>()
        .Field("PortraitBalloon", &FloatingBalloons::PortraitBalloon, Check::Required)
        .Field("LandscapeBalloon", &FloatingBalloons::LandscapeBalloon, Check::Required)
        .Field("rectTransform", &FloatingBalloons::rectTransform, Check::Required)
        .Field("MinBorderOffset", &FloatingBalloons::MinBorderOffset)
        .Method("Hide", &FloatingBalloons::Hide)
        .Method("ForceHide", &FloatingBalloons::ForceHide);
}

// The balloon of the other layout is destroyed here, so BalloonInUse relies on the platform's
// layout staying what it was at this point.
void FloatingBalloons::OnStart() {
    (PlatformManager::IsPortrait() ? LandscapeBalloon : PortraitBalloon)->Object().Destroy();
    // It starts switched off, and is not ready for a line until this has initiated it.
    BalloonInUse().SetLocalizationItem(nullptr);
}

void FloatingBalloons::LateUpdate() {
    if (!IsShowing()) return;
    if (_anchor && CurrentSurroundings() != _placedIn) Place();
    // A long page over something high up would grow out of the top of the screen.
    const RectTransform& card = *BalloonInUse().rectTransform;
    // The highest local y the pivot may have. With the container's top at 500, an offset of 10 and
    // a card reaching 200 above its pivot, that is 290. The card is only ever moved down, never
    // up.
    const float highest = rectTransform->LocalRect().Max().y - MinBorderOffset - card.LocalRect().Max().y;
    const Vec3 position = card.Object().LocalPosition();
    if (position.y > highest) card.Object().SetLocalPosition({position.x, highest, position.z});
}

void FloatingBalloons::Show(Ref<Item> source, std::shared_ptr<LocalizationItem> localizationItem,
                            bool hideAutomatically) {
    ShowText(source, source->Focus(), localizationItem, hideAutomatically);
}

void FloatingBalloons::ShowAt(SceneObject& anchor, std::shared_ptr<LocalizationItem> localizationItem,
                              bool hideAutomatically) {
    ShowText(nullptr, anchor, localizationItem, hideAutomatically);
}

// A balloon that is showing but not ready is left alone. The answer is then false, and the callers
// drop their line.
bool FloatingBalloons::ReadyForLine() {
    Balloon& balloon = BalloonInUse();
    if (!balloon.isShowing && !balloon.IsShowHideReady) {
        balloon.Cancel();
        balloon.HideComplete();
    }
    return balloon.IsShowHideReady;
}

void FloatingBalloons::Show(Ref<Item> source, const std::string& text) {
    if (!ReadyForLine()) return;
    // A plain line has no pages, whatever the text before it had.
    BalloonInUse().SetLocalizationItem(nullptr);
    ShowLine(source, source->Focus(), text);
}

void FloatingBalloons::ShowText(Ref<Item> source, SceneObject& anchor,
                                const std::shared_ptr<LocalizationItem>& localizationItem, bool hideAutomatically) {
    if (!ReadyForLine() || !localizationItem || localizationItem->values.empty()) return;
    Balloon& balloon = BalloonInUse();
    HideAutomatically = hideAutomatically;

    // Compares the pointers, not the texts: another item with the same words counts as new.
    const bool isNewText = localizationItem != balloon.LocalizationItem();
    // A portal that has come up since the line was shown must go through ShowLine, which takes
    // hold of it. Turning the page would pass it by.
    const bool isNewPortal = InteractionManager::Instance()->triggerRemotePortal && !_holdsPortal;
    if (balloon.isShowing && source == sourceItem && _anchor == &anchor && !isNewText && !isNewPortal) {
        balloon.Proceed();
        return;
    }
    if (isNewText) balloon.SetLocalizationItem(localizationItem);
    const TextType textType = localizationItem->textType;
    const bool isRandom = textType == TextType::Random || textType == TextType::RandomRepeat;
    // Texts of the random types pick a page afresh for each showing, while others use the page the
    // balloon stands at.
    const int index = isRandom ? Random::Range(0, static_cast<int>(localizationItem->values.size())) : balloon.LocIndex;
    ShowLine(source, anchor, localizationItem->values.at(index));
}

void FloatingBalloons::ShowLine(Ref<Item> source, SceneObject& anchor, const std::string& text) {
    // Returns before any state changes, so an empty line leaves the current balloon and its timer
    // as they are.
    if (text.empty()) return;
    sourceItem = source;
    _anchor = &anchor;
    currentText = text;
    // The timer of the line before would otherwise hide this one too early.
    CancelAutoHide();
    if (InteractionManager::Instance()->triggerRemotePortal) {
        // Remembered until OnHide, when OnBalloonEvent switches the interface back on and fires
        // the portal.
        _holdsPortal = true;
        InteractionManager::Instance()->ActivateUI(false);
    }

    Balloon& balloon = BalloonInUse();
    balloon.isOverflow = true;
    balloon.isCloseable = false;
    // Set before the text, because SetTextSizing picks its insets by this size.
    balloon.sizeCategory = Size::md;
    balloon.IsFloatingBalloon = true;
    balloon.SetText(text);
    // Comes after the text, since it needs the fittedHeight of the new line.
    Place();
    // A line can replace another without a hide in between, so the handler may still be
    // registered.
    if (!balloon.HandleEvent.Has(this, &FloatingBalloons::OnBalloonEvent)) {
        balloon.HandleEvent.Add(this, &FloatingBalloons::OnBalloonEvent);
    }
    if (const Ref<Layout> layout = UIManager::Instance()->currentLayout) layout->CollapseActiveContainers();
    balloon.Show();
}

// Values are compared exactly, so a close-up window that is still moving counts as a change on
// each frame and the balloon follows it.
FloatingBalloons::Surroundings FloatingBalloons::CurrentSurroundings() {
    const PortraitZoomMenu& closeUp = *UIManager::Instance()->PortraitZoomMenu;
    const bool portraitCloseUp = PlatformManager::IsPortrait() && closeUp.IsOpen();
    return {.portraitCloseUp = portraitCloseUp,
            .underPortraitCloseUp = portraitCloseUp ? closeUp.TextPanelRect->ScreenRect().Max().y : 0,
            .portraitCloseUpText = portraitCloseUp && closeUp.ZoomText->IsEnabled(),
            .betweenDockedCloseUps = ScreenAreas::BetweenDockedCloseUps()};
}

// Works in screen pixels and converts to the container's space at the end. `point` is where the
// card's tail edge goes: its bottom when the card is above the source, its top when below.
void FloatingBalloons::Place() {
    // Taken before anything is moved, for LateUpdate to compare with. Should the close-up's text
    // come up later, that counts as a change and it is switched off again here.
    _placedIn = CurrentSurroundings();
    Balloon& balloon = BalloonInUse();
    const UIManager& ui = *UIManager::Instance();
    const float scale = Canvas()->ScaleFactor();
    const Vec2 size = Vec2(balloon.balloon->GetRect().Width(), balloon.fittedHeight) * scale;
    const Vec2 source = UtilityManager::Instance()->worldCamera->WorldToScreenPoint(_anchor->Position());
    const float gap = kHeightAboveSource * scale;

    Vec2 point{std::floor(Screen::Size().x / 2), source.y + gap};
    bool below = false;
    if (PlatformManager::IsPortrait() && ui.PortraitZoomMenu->IsOpen()) {
        // Under the close-up's window, where its own text gives way, pointing up at it.
        point.y = ui.PortraitZoomMenu->TextPanelRect->ScreenRect().Max().y;
        below = true;
        ui.PortraitZoomMenu->EnableZoomText(false);
        _holdsZoomText = true;
    } else {
        if (!PlatformManager::IsPortrait()) {
            const float half = size.x / 2 + MinBorderOffset;
            const auto [least, most] = ScreenAreas::BetweenDockedCloseUps();
            // Stays between the docked close-ups only if the card and its margins fit there. With
            // a half of 210, a space from 300 to 900 allows centres from 510 to 690. A space of
            // 300 is less than the 420 needed, so the whole screen counts instead.
            point.x = most - least >= 2 * half ? Clamp(source.x, least + half, most - half)
                                               : Clamp(source.x, half, Screen::Size().x - half);
        }
        // Above its source if that leaves the rest of the interface clear, else below it, else as near as it can
        // be above or below whatever is in the way.
        const std::vector<Rect> taken = ScreenAreas::Taken();
        // Candidates for the card's bottom edge. With the source at 400, a gap of 50 and a height
        // of 200 they are 450 and 150. An area from 420 to 500 adds 550 and 170.
        std::vector<float> bottoms{source.y + gap, source.y - gap - size.y};
        for (const Rect& area : taken) bottoms.insert(bottoms.end(), {area.Max().y + gap, area.y - gap - size.y});
        const auto clear = [&](float bottom) {
            const Rect card{point.x - size.x / 2, bottom, size.x, size.y};
            return ScreenAreas::OnScreen(card) &&
                   std::ranges::none_of(taken, [&](const Rect& area) { return ScreenAreas::Overlap(card, area); });
        };
        const float wanted = bottoms.front();
        // The first two keep their rank, directly above and then directly below the source. Only
        // those made from areas are ordered by their distance from the wanted place.
        std::stable_sort(bottoms.begin() + 2, bottoms.end(),
                         [&](float a, float b) { return std::abs(a - wanted) < std::abs(b - wanted); });
        const auto chosen = std::ranges::find_if(bottoms, clear);
        // If no candidate is clear the card goes above its source regardless, and LateUpdate keeps
        // it from passing the top.
        const float bottom = chosen == bottoms.end() ? wanted : *chosen;
        below = bottom < source.y;
        // A card below hangs from its top edge: a bottom of 150 and a height of 200 give 350.
        point.y = below ? bottom + size.y : bottom;
    }
    // Sets the pivot to the edge that `point` stands for, so the position below lands on that
    // edge.
    balloon.SetPointerVerticalAlign(below ? VerticalAlign::Top : VerticalAlign::Bottom);
    const Vec2 local = rectTransform->ScreenToLocal(point);
    balloon.Object().SetPosition(rectTransform->Object().TransformPoint(Vec3(local, 0)));
}

// Gives the interface back even when the balloon is not hideable and stays. _holdsPortal remains
// set, because the portal fires only after the balloon has hidden.
void FloatingBalloons::Hide() {
    if (_holdsPortal) InteractionManager::Instance()->ActivateUI(true);
    if (BalloonInUse().IsHideable) ForceHide();
}

void FloatingBalloons::ForceHide() {
    if (_holdsPortal) InteractionManager::Instance()->ActivateUI(true);
    // A press may be the start of a tap on something else, whose line would be dropped while this one shrinks.
    if (!currentText.empty()) BalloonInUse().Hide(/*withTween=*/!Input::WasPressed(), 0);
}

bool FloatingBalloons::IsShowing() const {
    return BalloonInUse().isShowing;
}

void FloatingBalloons::SetAutoHide(const std::string& text) {
    CancelAutoHide();
    // Whole division, so extra seconds come in steps: 49 characters give 4 seconds, 120 give 2 + 4
    // = 6.
    const int seconds = CharacterCount(text) / kCharactersPerExtraSecond + kLeastReadingSeconds;
    Tween::DelayedCall(Object(), static_cast<float>(seconds), Bind(this, &FloatingBalloons::Hide));
}

void FloatingBalloons::CancelAutoHide() {
    // The timer is a tween on this object, and cancelling by object needs no handle to it.
    Tween::Cancel(Object());
}

bool FloatingBalloons::isOverBalloon(Vec2 screenPosition) {
    return IsShowing() && BalloonInUse().rectTransform->ContainsScreenPoint(screenPosition);
}

void FloatingBalloons::OnBalloonEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    BalloonInUse().HandleEvent.Remove(this, &FloatingBalloons::OnBalloonEvent);
    currentText.clear();
    const UIManager& ui = *UIManager::Instance();
    // The exchange comes first, so the hold is dropped even if the close-up has been closed
    // meanwhile or the object viewer covers it.
    if (std::exchange(_holdsZoomText, false) && ui.PortraitZoomMenu->IsOpen() && !ui.objectViewer->isShowing) {
        ui.PortraitZoomMenu->EnableZoomText(true);
    }
    // Cleared before the click below, which may lead to a new line that takes a hold of its own.
    if (!std::exchange(_holdsPortal, false)) return;
    InteractionManager& interaction = *InteractionManager::Instance();
    interaction.ActivateUI(true);
    // Asked again, as the trigger may have been withdrawn while the line was up.
    if (interaction.triggerRemotePortal) interaction.ClickedItem->Click();
}

Ref<Canvas> FloatingBalloons::Canvas() {
    // Looked up once and kept. The type needs its namespace here because the method of the same
    // name hides it.
    if (!_canvas) _canvas = Object().GetInParents<engine::Canvas>();
    return _canvas;
}

Balloon& FloatingBalloons::BalloonInUse() const {
    return PlatformManager::IsPortrait() ? *PortraitBalloon : *LandscapeBalloon;
}

}  // namespace game
