/*
 * Opens and closes the portrait close-up: the turn of the world, the window, the background and
 * the paged text. Show finds the item's cached bubble, turns the world to its side, sets up
 * ZoomLayout and starts the show; Reveal and FadeText follow on timers. Close calls those timers
 * off and hides the window, and the window's events then run the waiting actions. isOpen means
 * that lastZoomBubble is on show or on its way in, and isZooming that a show or hide is still
 * running, so a Close during a hide joins it.
 */
#include "items/zoom/PortraitZoomMenu.h"

#include "core/UtilityManager.h"
#include "core/localization/LocalizationItem.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/Orientations.h"
#include "items/modules/ModuleZoom.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/Fader.h"
#include "world/InteractionManager.h"
#include "world/WorldScaler.h"
#include "world/WorldsManager.h"
#include "world/data/Coordinate.h"
#include "world/navigation/NavigationManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

constexpr float kLeastTurnTime = 0.8f;
constexpr float kTurnTimePerQuarter = 0.2f;
/// The flight outlasts the turn: it takes the turn's time plus the lead, times the factor.
constexpr float kFlightLead = 0.3f;
constexpr float kFlightFactor = 1.15f;
constexpr float kRevealDelay = 0.75f;
constexpr float kTextFadeTime = 0.1f;
/// The text's card grows with it this far; a longer page scrolls.
constexpr float kMostTextHeight = 330;

size_t PageCount(const PortraitZoomMenu::Bubble& bubble) {
    return bubble && bubble->ZoomText ? bubble->ZoomText->values.size() : 0;
}

}  // namespace

REGISTER_COMPONENT(PortraitZoomMenu);

void PortraitZoomMenu::Describe(Type<PortraitZoomMenu>& type) {
    type.Base<Component>()
        .Field("RectTrans", &PortraitZoomMenu::RectTrans, Check::Required)
        .Field("ZoomLayout", &PortraitZoomMenu::ZoomLayout, Check::Required)
        .Field("ZoomText", &PortraitZoomMenu::ZoomText, Check::Required)
        .Field("TextPanelRect", &PortraitZoomMenu::TextPanelRect)
        .Field("TextScrollRect", &PortraitZoomMenu::TextScrollRect, Check::Required)
        .Field("NextTextButton", &PortraitZoomMenu::NextTextButton, Check::Required)
        .Field("textFaders", &PortraitZoomMenu::textFaders, Check::Required)
        .Field("Background", &PortraitZoomMenu::Background, Check::Required)
        .Field("TextFadeInTime", &PortraitZoomMenu::TextFadeInTime)
        .Method("GoToNextText", &PortraitZoomMenu::GoToNextText)
        .Method("SetOverrideShowtime", &PortraitZoomMenu::SetOverrideShowtime)
        .Method("Close", [](PortraitZoomMenu& menu) { menu.Close(/*useTween=*/true); });
}

void PortraitZoomMenu::OnStart() {
    // Show can come before the first start, and the menu must then stay as it is.
    if (isOpen) return;
    ZoomLayout->ChangeViewPortSize();
    Object().SetActive(false);
    for (const auto& fader : textFaders) fader->SetCurrent(0);
}

void PortraitZoomMenu::Update() {
    const auto module = isOpen ? lastZoomBubble->ZoomModule : nullptr;
    if (module && module->item->GetLocalization() != lastZoomBubble->ZoomText) UpdateZoomText(module);
}

bool PortraitZoomMenu::IsShowing(const ModuleZoom& module) const {
    return isOpen && lastZoomBubble->ZoomModule == &module;
}

PortraitZoomMenu::Bubble PortraitZoomMenu::GetInfo(Item& item) {
    const auto module = item.Mods().moduleZoom;
    if (!module) return nullptr;
    Bubble& bubble = cachedBubbles[module->moduleId];
    // A new entry is null, and an old one may have lost its module. Otherwise the bubble is kept,
    // since Show compares bubbles to tell whether this close-up is already open.
    if (!bubble || !bubble->ZoomModule) bubble = std::make_shared<ZoomBubbleInfo>(module);
    bubble->ZoomText = item.GetLocalization();
    bubble->orientation = module->SideSeenFrom(NavigationManager::Instance()->WorldOrientation());
    SaveManager::Instance()->AddContainer(module->moduleId, bubble->orientation, item.itemId, module->moduleId);
    return bubble;
}

void PortraitZoomMenu::Show(Ref<Item> itemToShow, bool useTween, Action onDone) {
    const Bubble bubble = GetInfo(*itemToShow);
    if (!bubble) return;
    if (isOpen && bubble == lastZoomBubble) {
        if (onDone) onDone();
        return;
    }
    // One close-up replaces another at once, without a turn or a tween.
    if (isOpen) useTween = false;

    ZoomDiscoveryManager::Instance()->AddHotspot(bubble->ZoomModule);
    TurnToRightOrientation(*bubble, useTween);
    lastZoomBubble = bubble;
    UpdateZoomBubble(*bubble);
    ZoomLayout->CopyContents(*bubble->ZoomModule);
    ZoomLayout->SetIsAnimating(bubble->ZoomModule->AnimatesBorderIn(itemToShow->State()));
    ShowAnimation(useTween, std::move(onDone));
    // The override counts for one show; left in place it would time the next one too.
    ZoomLayout->overrideShowTime = -1;
}

void PortraitZoomMenu::TurnToRightOrientation(const ZoomBubbleInfo& info, bool useTween) {
    const auto mover = InteractionManager::Instance()->mover;
    if (!useTween) return mover->SetOrientationInstant(info.orientation);

    const auto navigation = NavigationManager::Instance();
    // Worked out before SetWorldOrientation, after which the two sides would be the same. Two
    // quarters take 0.8 + 2 * 0.2 = 1.2 seconds, and the flight (1.2 + 0.3) * 1.15 = 1.725.
    const float time = kLeastTurnTime + kTurnTimePerQuarter * Orientations::QuartersBetween(
                                                                  navigation->WorldOrientation(), info.orientation);
    navigation->SetWorldOrientation(info.orientation);
    mover->rotator->TurnTo(info.orientation * kQuarterTurn, time, /*completeBeforeEnd=*/true, Ease::InOutQuad);
    ZoomLayout->overrideShowTime = (time + kFlightLead) * kFlightFactor;
}

void PortraitZoomMenu::UpdateZoomBubble(const ZoomBubbleInfo& info) {
    // Hides the former window directly, not through Close, so the menu itself stays active.
    if (isOpen) ZoomLayout->Hide(/*withTween=*/false, 0);
    isOpen = false;
    BuildZoom(info);
}

void PortraitZoomMenu::BuildZoom(const ZoomBubbleInfo& info) {
    ZoomLayout->Frame(*info.ZoomModule, info.orientation);
    ZoomLayout->FitHeight(RectTrans->Height());
    SceneObject& window = ZoomLayout->Object();
    window.SetLocalPosition(Vec3(Vec2(window.LocalPosition()), LayoutZoom::kDepth));
}

void PortraitZoomMenu::ShowAnimation(bool useTween, Action onDone) {
    isOpen = isZooming = true;
    // These come first, so that an `onDone` which closes the menu can call them off.
    Tween::Cancel(Background->Object());
    Tween::DelayedCall(Background->Object(), kRevealDelay, [this] { Reveal(); });
    // With the menu already up there is nothing to wait for. The delayed call still comes, but
    // SetText then finds its page in place and starts no second fade.
    if (!useTween && Object().IsActiveSelf()) Reveal();
    Tween::Cancel(Object());
    // An override of 1.725 starts the fade at 1.625, so that it ends with the flight; without one,
    // -1 gives 0 and the fade starts with no delay.
    Tween::DelayedCall(Object(), std::max(ZoomLayout->overrideShowTime - kTextFadeTime, 0.0f), [this] { FadeText(1); });

    onShown = std::move(onDone);
    ZoomLayout->HandleEvent.Add(this, &PortraitZoomMenu::OnWindowShowEvent);
    ZoomLayout->Show(useTween);
}

void PortraitZoomMenu::OnWindowShowEvent(ShowHideEvent event) {
    // Any later event ends the wait, so the action also runs when a hide cuts the show short;
    // isZooming is then left for the hide to clear.
    if (event == ShowHideEvent::OnShow) return;
    ZoomLayout->HandleEvent.Remove(this, &PortraitZoomMenu::OnWindowShowEvent);
    if (event == ShowHideEvent::OnShowEnd) isZooming = false;
    // Emptied before the call, because the action may start another show and store its own.
    if (const Action done = std::exchange(onShown, {})) done();
}

void PortraitZoomMenu::Reveal() {
    Object().SetActive(true);
    Background->SetTint(UIManager::Instance()->zoomMenuBackgroundColor);
    SetOpened(true);
    SetText(*lastZoomBubble);
    EnableZoomText(!UIManager::Instance()->objectViewer->isShowing);
}

void PortraitZoomMenu::SetOpened(bool opened) {
    Animator* _animator = Object().Get<Animator>();
    if (!_animator) return;
    _animator->SetBool("Opened", opened);
    _animator->SetBool("Closed", !opened);
}

void PortraitZoomMenu::Close(bool useTween, Action onDone) {
    if (!isOpen) {
        // Already closed: the action runs at once if nothing is moving, or waits for the hide
        // under way.
        if (!isZooming) return onDone ? onDone() : void();
        if (onDone) onHidden.push_back(std::move(onDone));
        return;
    }
    isOpen = false;
    isZooming = true;
    SetOpened(false);
    // A Reveal still to come would open the menu again.
    Tween::Cancel(Background->Object());
    UtilityManager::Instance()->worldScaler->SetZoom(CameraZoomSettings::DEFAULT);
    EnableZoomText(false);
    // Drops a fade-in that is waiting or running, which would work against the fade-out.
    Tween::Cancel(Object());
    FadeText(0);

    if (onDone) onHidden.push_back(std::move(onDone));
    ZoomLayout->HandleEvent.Add(this, &PortraitZoomMenu::OnWindowHideEvent);
    ZoomLayout->Hide(useTween, 0);
}

void PortraitZoomMenu::OnWindowHideEvent(ShowHideEvent event) {
    if (event == ShowHideEvent::OnHideStart) return;
    ZoomLayout->HandleEvent.Remove(this, &PortraitZoomMenu::OnWindowHideEvent);
    // Only a finished hide switches the menu off. One cut short by another event leaves it active,
    // yet its waiting actions still run.
    if (event == ShowHideEvent::OnHide) {
        Object().SetActive(false);
        isZooming = false;
    }
    for (const Action& done : std::exchange(onHidden, {})) done();
}

void PortraitZoomMenu::FadeText(float to) {
    // The first fader's value stands for all of them, so the list must not be empty.
    Tween::Value(Object(), textFaders.at(0)->Current(), to, kTextFadeTime, [this](float value) {
        for (const auto& fader : textFaders) fader->SetCurrent(value);
    });
}

void PortraitZoomMenu::SetText(const ZoomBubbleInfo& info) {
    if (!info.ZoomText || info.ZoomText->values.empty()) return ShowPage("");
    const auto& pages = info.ZoomText->values;
    // If the page on show is still the same, the reader keeps their place and no fade starts. The
    // bounds check matters when the new text has fewer pages than the index.
    if (_currentZoomTextIdx < std::ssize(pages) && pages[_currentZoomTextIdx] == ZoomText->Content()) return;
    _currentZoomTextIdx = 0;
    ShowPage(pages.front());
    textFaders.at(0)->SetCurrent(0);
    textFaders.at(0)->tween(1, TextFadeInTime);
}

void PortraitZoomMenu::ShowPage(const std::string& page) {
    ZoomText->SetContent(page);
    TextScrollRect->content->SetAnchoredPosition(Vec2(0));
    UpdateTextPanel();
}

void PortraitZoomMenu::UpdateTextPanel() {
    if (!TextPanelRect) return;
    TextPanelRect->Object().SetActive(ZoomText->IsEnabled() && !ZoomText->Content().empty());
    // What the panel has around the scroll area, kept as the card grows. With a panel of 200 and a
    // scroll area of 160 the margins are 40: text of 100 gives a card of 140, text of 500 one of
    // 370.
    const float margins = TextPanelRect->Height() - RectTransform::Of(TextScrollRect->Object()).Height();
    const float height = margins + std::min(ZoomText->PreferredHeight(), kMostTextHeight);
    TextPanelRect->SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}

void PortraitZoomMenu::GoToNextText() {
    const size_t count = PageCount(lastZoomBubble);
    if (count == 0) return;
    _currentZoomTextIdx = static_cast<int>((_currentZoomTextIdx + 1) % count);
    ShowPage(lastZoomBubble->ZoomText->values[_currentZoomTextIdx]);
}

void PortraitZoomMenu::EnableNextTextButton(bool isEnabled) {
    // isEnabled only permits the button; it also takes a second page and an object viewer that is
    // not showing.
    NextTextButton->SetActive(isEnabled && PageCount(lastZoomBubble) > 1 &&
                              !UIManager::Instance()->objectViewer->isShowing);
}

void PortraitZoomMenu::EnableZoomText(bool isEnabled) {
    ZoomText->SetEnabled(isEnabled);
    UpdateTextPanel();
    EnableNextTextButton(isEnabled);
}

void PortraitZoomMenu::UpdateZoomText(Ref<ModuleZoom> moduleZoom) {
    const auto found = cachedBubbles.find(moduleZoom->moduleId);
    if (found == cachedBubbles.end()) {
        return Log::Warning("Updating zoom text - no bubble found with module zoom id: {}", moduleZoom->moduleId);
    }
    found->second->ZoomText = moduleZoom->item->GetLocalization();
    // Another close-up's text is only stored; the page on show stays.
    if (found->second != lastZoomBubble) return;
    SetText(*lastZoomBubble);
    EnableNextTextButton(true);
}

void PortraitZoomMenu::RemoveZoomText(Ref<Item> item) {
    if (!lastZoomBubble || !lastZoomBubble->ZoomModule || lastZoomBubble->ZoomModule->item != item) return;
    lastZoomBubble->ZoomText = nullptr;
    ShowPage("");
    EnableNextTextButton(false);
}

void PortraitZoomMenu::TranslateZoomText() {
    if (!isOpen || !lastZoomBubble->ZoomModule) return;
    // SetText starts again at the first page if the translated page differs from the one on show.
    lastZoomBubble->ZoomText = lastZoomBubble->ZoomModule->item->GetLocalization();
    SetText(*lastZoomBubble);
}

void PortraitZoomMenu::RemoveZoomBubble(int moduleId) {
    const auto found = cachedBubbles.find(moduleId);
    if (found != cachedBubbles.end() && found->second == lastZoomBubble) Close(/*useTween=*/false);
    // lastZoomBubble keeps the bubble alive past the erase, so the menu can still read it. GetInfo
    // later makes a new one, which Show does not take for the one on display.
    cachedBubbles.erase(moduleId);
    // A close-up found in an earlier run has a record and a thumbnail, but no entry here.
    SaveManager::Instance()->RemoveContainer(moduleId);
    ZoomDiscoveryManager::Instance()->RemoveHotspot(
        WorldsManager::Instance()->GetModuleById(moduleId).As<ModuleZoom>());
}

void PortraitZoomMenu::SetOverrideShowtime(float showtime) {
    // Serves for an instant Show; an animated one replaces it with the time worked out from the
    // turn.
    ZoomLayout->overrideShowTime = showtime;
}

}  // namespace game
