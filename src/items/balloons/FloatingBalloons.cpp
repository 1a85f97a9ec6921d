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
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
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

void FloatingBalloons::OnStart() {
    (PlatformManager::IsPortrait() ? LandscapeBalloon : PortraitBalloon)->Object().Destroy();
    // It starts switched off, and is not ready for a line until this has initiated it.
    BalloonInUse().SetLocalizationItem(nullptr);
}

void FloatingBalloons::LateUpdate() {
    if (!IsShowing()) return;
    // A long page over something high up would grow out of the top of the screen.
    const RectTransform& card = *BalloonInUse().rectTransform;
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

    const bool isNewText = localizationItem != balloon.LocalizationItem();
    const bool isNewPortal = InteractionManager::Instance()->triggerRemotePortal && !_holdsPortal;
    if (balloon.isShowing && source == sourceItem && _anchor == &anchor && !isNewText && !isNewPortal) {
        balloon.Proceed();
        return;
    }
    if (isNewText) balloon.SetLocalizationItem(localizationItem);
    const TextType textType = localizationItem->textType;
    const bool isRandom = textType == TextType::Random || textType == TextType::RandomRepeat;
    const int index = isRandom ? Random::Range(0, static_cast<int>(localizationItem->values.size())) : balloon.LocIndex;
    ShowLine(source, anchor, localizationItem->values.at(index));
}

void FloatingBalloons::ShowLine(Ref<Item> source, SceneObject& anchor, const std::string& text) {
    if (text.empty()) return;
    sourceItem = source;
    _anchor = &anchor;
    currentText = text;
    CancelAutoHide();
    if (InteractionManager::Instance()->triggerRemotePortal) {
        _holdsPortal = true;
        InteractionManager::Instance()->ActivateUI(false);
    }

    Balloon& balloon = BalloonInUse();
    balloon.isOverflow = true;
    balloon.isCloseable = false;
    balloon.sizeCategory = Size::md;
    balloon.IsFloatingBalloon = true;
    balloon.SetText(text);
    Place();
    if (!balloon.HandleEvent.Has(this, &FloatingBalloons::OnBalloonEvent)) {
        balloon.HandleEvent.Add(this, &FloatingBalloons::OnBalloonEvent);
    }
    if (const Ref<Layout> layout = UIManager::Instance()->currentLayout) layout->CollapseActiveContainers();
    balloon.Show();
}

void FloatingBalloons::Place() {
    const Balloon& balloon = BalloonInUse();
    Vec2 point = UtilityManager::Instance()->worldCamera->WorldToScreenPoint(_anchor->Position());
    if (PlatformManager::IsPortrait()) {
        point.x = std::floor(Screen::Size().x / 2);
        if (UIManager::Instance()->PortraitZoomMenu->IsOpen()) point.y = kHeightOverZoomMenu * Screen::Size().y;
    } else {
        const float margin = balloon.balloon->GetRect().Width() / 2 * Canvas()->ScaleFactor() + MinBorderOffset;
        point.x = Clamp(point.x, margin, Screen::Size().x - margin);
    }
    const Vec2 local = rectTransform->ScreenToLocal(point) + Vec2(0, kHeightAboveSource);
    balloon.Object().SetPosition(rectTransform->Object().TransformPoint(Vec3(local, 0)));
}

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
    const int seconds = CharacterCount(text) / kCharactersPerExtraSecond + kLeastReadingSeconds;
    Tween::DelayedCall(Object(), static_cast<float>(seconds), Bind(this, &FloatingBalloons::Hide));
}

void FloatingBalloons::CancelAutoHide() {
    Tween::Cancel(Object());
}

bool FloatingBalloons::isOverBalloon(Vec2 screenPosition) {
    return IsShowing() && BalloonInUse().rectTransform->ContainsScreenPoint(screenPosition);
}

void FloatingBalloons::OnBalloonEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    BalloonInUse().HandleEvent.Remove(this, &FloatingBalloons::OnBalloonEvent);
    currentText.clear();
    if (!std::exchange(_holdsPortal, false)) return;
    InteractionManager& interaction = *InteractionManager::Instance();
    interaction.ActivateUI(true);
    if (interaction.triggerRemotePortal) interaction.ClickedItem->Click();
}

Ref<Canvas> FloatingBalloons::Canvas() {
    if (!_canvas) _canvas = Object().GetInParents<engine::Canvas>();
    return _canvas;
}

Balloon& FloatingBalloons::BalloonInUse() const {
    return PlatformManager::IsPortrait() ? *PortraitBalloon : *LandscapeBalloon;
}

}  // namespace game
