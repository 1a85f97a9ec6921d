#pragma once

#include "core/localization/LanguageCode.h"
#include "ui/menu/BaseMenu.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollView;
class Tween;
}  // namespace engine

namespace game {

class LanguageButton;
class LanguageList;
class SoundControl;

/// The page with the languages and the volumes, in the main menu and in the pause menu.
class GeneralSettingsMenu : public BaseMenu {
public:
    static void Describe(Type<GeneralSettingsMenu>& type);

    void OnStart() override;
    void Show() override;
    /// Also drops a fade that is under way.
    void Hide() override;
    void FadeShow();
    void FadeHide();

    void SetLanguage(LanguageCode lang);
    /// Only `fill` is used.
    void SetColors(Color fill, Color negative);
    void PlayButtonSound();
    void BackButtonClick();

    float BackgroundAlpha() const;
    void SetBackgroundAlpha(float alpha);
    float TextAlpha() const;
    void SetTextAlpha(float alpha);

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> languageOptionsContainer;
    Ref<LanguageButton> languageButtonPrefab;
    Ref<LanguageList> languageList;
    Ref<RectTransform> LanguagesRect;
    std::vector<Ref<Graphic>> fillColorGraphics;
    std::vector<Ref<SoundControl>> SoundControls;
    Action OnBack;
    Ref<Graphic> Background;
    Ref<SceneObject> BackgroundGradient;
    std::vector<Ref<CanvasGroup>> TextGroups;

private:
    void FitLanguages();
    Tween FadeBackground(float alpha);
    Tween FadeTexts(float alpha);
    /// Switches the page off and on, so that every text and button on it fills itself again.
    void Refresh();

    Vec2 _scrollContentStartPos{0};
};

}  // namespace game
