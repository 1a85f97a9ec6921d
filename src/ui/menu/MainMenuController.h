#pragma once

#include "foundation/Prelude.h"

namespace game {

class AnimationFader;
class BaseMenu;
class GeneralSettingsMenu;
class LoadingScreen;
class MainMenu;
class PlatformCanvasPicker;
class SavesMenu;
class SplashScreens;

/// Runs the menu scene: plays the splash pages, switches between the pages, picks a slot and hands over to the game.
class MainMenuController : public Component {
public:
    static void Describe(Type<MainMenuController>& type);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void NewGame();
    void ContinueGame();
    void LoadGame();
    /// Replaces or loads the slot, as OverwriteSaveSlots says.
    void PressSaveSlot(int index);
    void OverWriteSaveSlot();
    void CancelOverwrite();
    void OnContentWarningClicked();

    void SetActiveMenu(Ref<BaseMenu> menu);
    void PressedBackButton();
    void SetQuitOverlay(bool isActive);
    void SetQuitButton(bool isEnabled);
    void QuitGame();

    void ShowAchievementsScreen();
    void PressedSignInOutButton();
    void UpdateAchievementsButton();
    void UpdateSignInButton();

    void SetLanguage(const std::string& language);
    void OpenURL(const std::string& url);
    void PlayButtonSound();
    void SetActiveParticleEmittor(int index);

    /// Fades the menu out and runs `callback` once the loading screen shows.
    void ActivateLoadingScreen(Action callback);
    void GoToGame();
    void ShowSplashScreens();
    void SplashCallback();

    Ref<game::MainMenu> MainMenu;
    Ref<SavesMenu> LoadSavesMenu;
    Ref<BaseMenu> OverwriteMenu;
    Ref<GeneralSettingsMenu> SettingsMenu;
    Ref<BaseMenu> AboutMenu;
    Ref<BaseMenu> CreditsMenu;
    /// Shown over the current page, not in its place.
    Ref<BaseMenu> ContentWarning;

    Ref<PlatformCanvasPicker> CanvasPicker;
    Ref<SceneObject> SignInOutButton;
    Ref<SceneObject> AchievementsButton;
    Ref<SceneObject> QuitButton;
    Ref<SceneObject> QuitOverlay;
    Ref<AnimationFader> MenuFader;
    Ref<game::LoadingScreen> LoadingScreen;
    Ref<game::SplashScreens> SplashScreens;
    std::vector<Ref<SceneObject>> ParticleEmittors;
    bool OverwriteSaveSlots = false;

private:
    void StartNewGameIn(int slot);
    void OnSignInResult(bool succeeded);
    /// A cloud index can arrive after the menu has opened.
    void OnSaveFilesOpened();
    void OnScreenCovered(Action callback);

    Ref<BaseMenu> _currentlyActiveMenu;
    int _selectedSaveIndex = -1;
};

}  // namespace game
