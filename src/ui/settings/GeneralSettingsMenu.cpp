/*
 * Builds the language buttons of a settings page once and fades the page in and out in two stages,
 * background and texts. The fades are value tweens on the page's own object, so a single Cancel
 * there drops whichever stage is under way. A press on a LanguageButton ends up in SetLanguage,
 * which switches the language, updates texts outside the page and then refreshes the page itself.
 */
#include "ui/settings/GeneralSettingsMenu.h"

#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "foundation/helpers/ExtGameObject.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguageList.h"
#include "ui/settings/SoundControl.h"

namespace game {

constexpr float kFadeTime = 0.3f;

REGISTER_COMPONENT(GeneralSettingsMenu);

void GeneralSettingsMenu::Describe(Type<GeneralSettingsMenu>& type) {
    type.Base<BaseMenu>()
        .Field("scrollRect", &GeneralSettingsMenu::scrollRect, Check::Required)
        .Field("languageOptionsContainer", &GeneralSettingsMenu::languageOptionsContainer, Check::Required)
        .Field("languageButtonPrefab", &GeneralSettingsMenu::languageButtonPrefab, Check::Required)
        .Field("languageList", &GeneralSettingsMenu::languageList, Check::Required)
        .Field("LanguagesRect", &GeneralSettingsMenu::LanguagesRect)
        .Field("fillColorGraphics", &GeneralSettingsMenu::fillColorGraphics)
        .Field("SoundControls", &GeneralSettingsMenu::SoundControls)
        .Field("Background", &GeneralSettingsMenu::Background)
        .Field("BackgroundGradient", &GeneralSettingsMenu::BackgroundGradient)
        .Field("TextGroups", &GeneralSettingsMenu::TextGroups)
        .Method("PlayButtonSound", &GeneralSettingsMenu::PlayButtonSound)
        .Method("BackButtonClick", &GeneralSettingsMenu::BackButtonClick);
}

void GeneralSettingsMenu::OnStart() {
    // Show scrolls the list back to this position each time the page opens.
    _scrollContentStartPos = scrollRect->content->AnchoredPosition();
    languageList->AddAllLanguages(*languageButtonPrefab, *languageOptionsContainer);
    languageList->UpdateButtonOrder();
    // The buttons have been laid out by then.
    GameObjectExtension::RunNextFrame(*this, [this] { FitLanguages(); });
}

void GeneralSettingsMenu::FitLanguages() {
    // The languages' area takes the height of the button container, which is known only after the
    // layout.
    if (LanguagesRect)
        LanguagesRect->SetSizeWithCurrentAnchors(RectAxis::Vertical,
                                                 RectTransform::Of(*languageOptionsContainer).Height());
    Refresh();
}

void GeneralSettingsMenu::Refresh() {
    // Switching the object back on runs OnEnable on the active components below it: a
    // LanguageButton works out its colours again and a SoundControl reads its volume again.
    Object().SetActive(false);
    Object().SetActive(true);
}

void GeneralSettingsMenu::Show() {
    BaseMenu::Show();
    languageList->UpdateButtonOrder();
    scrollRect->content->SetAnchoredPosition(_scrollContentStartPos);
}

void GeneralSettingsMenu::Hide() {
    Tween::Cancel(Object());
    BaseMenu::Hide();
}

void GeneralSettingsMenu::FadeShow() {
    Show();
    SetBackgroundAlpha(0);
    SetTextAlpha(0);
    Tween::Cancel(Object());
    if (defaultSelectBtn) defaultSelectBtn->Select();
    // The texts wait for the background to be full, so the page takes 0.3 + 0.3 = 0.6 seconds to
    // appear.
    FadeBackground(1).OnComplete([this] { FadeTexts(1); });
}

void GeneralSettingsMenu::FadeHide() {
    // Already now, or each further press of the back key would start the fade again over the dead entries behind it.
    IsShowing = false;
    Tween::Cancel(Object());
    // The reverse order of FadeShow: the texts go first, then the background, and only then is the
    // page really hidden.
    FadeTexts(0).OnComplete([this] { FadeBackground(0).OnComplete([this] { Hide(); }); });
}

Tween GeneralSettingsMenu::FadeBackground(float alpha) {
    // Starts from the present alpha, so that a fade-out that interrupts a fade-in goes on from
    // where that one stood. It runs on unscaled time, so a stopped game clock does not hold it up.
    return Tween::Value(Object(), BackgroundAlpha(), alpha, kFadeTime,
                        Bind(this, &GeneralSettingsMenu::SetBackgroundAlpha))
        .Unscaled();
}

Tween GeneralSettingsMenu::FadeTexts(float alpha) {
    return Tween::Value(Object(), TextAlpha(), alpha, kFadeTime, Bind(this, &GeneralSettingsMenu::SetTextAlpha))
        .Unscaled();
}

float GeneralSettingsMenu::BackgroundAlpha() const {
    return Background->Alpha();
}

void GeneralSettingsMenu::SetBackgroundAlpha(float alpha) {
    Background->SetAlpha(alpha);
    // The gradient is there only at exactly full alpha: it goes off with the first step of a
    // fade-out and comes on with the last step of a fade-in.
    if (BackgroundGradient) BackgroundGradient->SetActive(alpha == 1);
}

float GeneralSettingsMenu::TextAlpha() const {
    // SetTextAlpha gives every group the same value, so the first one speaks for all. At least one
    // group is needed, as at() throws on an empty list.
    return TextGroups.at(0)->alpha;
}

void GeneralSettingsMenu::SetTextAlpha(float alpha) {
    for (const auto& group : TextGroups) group->alpha = alpha;
}

void GeneralSettingsMenu::SetLanguage(LanguageCode lang) {
    Language::SwitchLanguage(lang);
    // Without a UIManager there is no act title or zoom text to translate, and only the page is
    // refreshed.
    if (const auto hub = UIManager::Instance()) {
        hub->actTitleUI->UpdateText();
        if (PlatformManager::IsPortrait() && hub->PortraitZoomMenu->IsOpen())
            hub->PortraitZoomMenu->TranslateZoomText();
    }
    Analytics::Send("mainMenu", {{"lang", EnumName(lang)}});
    // Comes after the switch, so that the buttons compare themselves with the new language.
    Refresh();
}

void GeneralSettingsMenu::SetColors(Color fill, Color /*negative*/) {
    for (const auto& graphic : fillColorGraphics) graphic->color = fill;
    for (const auto& control : SoundControls) control->SetColor(fill);
}

void GeneralSettingsMenu::PlayButtonSound() {
    AudioManager::Instance()->PlayButtonClick();
}

void GeneralSettingsMenu::BackButtonClick() {
    // With no handler assigned the press does nothing.
    if (OnBack) OnBack();
}

}  // namespace game
