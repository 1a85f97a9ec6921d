/*
 * Drives the main menu from the splash screens to the change to the game scene. SetActiveMenu
 * keeps one page current, and the back button works out from that page where to go. New Game,
 * Continue and a chosen save slot all end in ActivateLoadingScreen, which fades the screen, puts
 * the loading screen up once it is covered, and only then runs the callback that loads the save or
 * the scene. OverwriteSaveSlots decides whether pressing a slot starts a new game there or loads
 * the one it holds.
 */
#include "ui/menu/MainMenuController.h"

#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/localization/LocalizationSettings.h"
#include "core/platform/PlatformCanvasPicker.h"
#include "core/platform/PlatformManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveStorage.h"
#include "core/services/ServicesManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "foundation/relays/AnimationFader.h"
#include "ui/menu/LoadingScreen.h"
#include "ui/menu/MainMenu.h"
#include "ui/menu/SavesMenu.h"
#include "ui/menu/SplashScreens.h"
#include "ui/settings/GeneralSettingsMenu.h"
#include "world/SceneForecast.h"

namespace game {

constexpr int kNewGameSlot = 0;
constexpr float kForecastDelay = 0.2f;

REGISTER_COMPONENT(MainMenuController);

void MainMenuController::Describe(Type<MainMenuController>& type) {
    type.Base<Component>()
        .Field("MainMenu", &MainMenuController::MainMenu, Check::Required)
        .Field("LoadSavesMenu", &MainMenuController::LoadSavesMenu)
        .Field("OverwriteMenu", &MainMenuController::OverwriteMenu, Check::Required)
        .Field("SettingsMenu", &MainMenuController::SettingsMenu, Check::Required)
        .Field("AboutMenu", &MainMenuController::AboutMenu, Check::Required)
        .Field("CreditsMenu", &MainMenuController::CreditsMenu, Check::Required)
        .Field("ContentWarning", &MainMenuController::ContentWarning, Check::Required)
        .Field("CanvasPicker", &MainMenuController::CanvasPicker, Check::Required)
        .Field("SignInOutButton", &MainMenuController::SignInOutButton, Check::Required)
        .Field("AchievementsButton", &MainMenuController::AchievementsButton, Check::Required)
        .Field("QuitButton", &MainMenuController::QuitButton)
        .Field("QuitOverlay", &MainMenuController::QuitOverlay)
        .Field("MenuFader", &MainMenuController::MenuFader, Check::Required)
        .Field("LoadingScreen", &MainMenuController::LoadingScreen, Check::Required)
        .Field("SplashScreens", &MainMenuController::SplashScreens, Check::Required)
        .Field("ParticleEmittors", &MainMenuController::ParticleEmittors)
        .Method("NewGame", &MainMenuController::NewGame)
        .Method("ContinueGame", &MainMenuController::ContinueGame)
        .Method("LoadGame", &MainMenuController::LoadGame)
        .Method("PressSaveSlot", &MainMenuController::PressSaveSlot)
        .Method("OverWriteSaveSlot", &MainMenuController::OverWriteSaveSlot)
        .Method("CancelOverwrite", &MainMenuController::CancelOverwrite)
        .Method("OnContentWarningClicked", &MainMenuController::OnContentWarningClicked)
        .Method("SetActiveMenu", &MainMenuController::SetActiveMenu)
        .Method("PressedBackButton", &MainMenuController::PressedBackButton)
        .Method("SetQuitOverlay", &MainMenuController::SetQuitOverlay)
        .Method("QuitGame", &MainMenuController::QuitGame)
        .Method("ShowAchievementsScreen", &MainMenuController::ShowAchievementsScreen)
        .Method("PressedSignInOutButton", &MainMenuController::PressedSignInOutButton)
        .Method("SetLanguage", &MainMenuController::SetLanguage)
        .Method("OpenURL", &MainMenuController::OpenURL)
        .Method("PlayButtonSound", &MainMenuController::PlayButtonSound)
        .Method("SetActiveParticleEmittor", &MainMenuController::SetActiveParticleEmittor);
}

void MainMenuController::OnCreate() {
    const auto saves = SaveManager::Instance();
    saves->Initiate();
    saves->OnSaveFilesOpened.Add(this, &MainMenuController::OnSaveFilesOpened);
    AudioManager::Instance()->UpdateMusic(MusicID::Menu);

    MenuFader->Object().SetActive(false);
    LoadingScreen->Object().SetActive(false);
    for (Ref<BaseMenu> page : std::initializer_list<Ref<BaseMenu>>{MainMenu, LoadSavesMenu, SettingsMenu, AboutMenu,
                                                                   CreditsMenu, OverwriteMenu}) {
        // LoadSavesMenu is not Required and may be null.
        if (page) page->Object().SetActive(false);
    }
    SetQuitButton(false);
    SetQuitOverlay(false);
    SetActiveParticleEmittor(0);
}

void MainMenuController::OnStart() {
    // Not before the first frame is on the screen.
    Delay(kForecastDelay, &SceneForecast::FromMenu);
    // The flag is kept by SaveManager and not by this component, so a newly created menu that
    // finds it set goes straight to its first page.
    if (SaveManager::Instance()->HasSeenSplash) {
        SplashCallback();
    } else {
        ShowSplashScreens();
    }
}

void MainMenuController::Update() {
    if (Input::WasPressed(Key::Escape)) PressedBackButton();
}

void MainMenuController::ShowSplashScreens() {
    SplashScreens->Object().SetActive(true);
    SplashScreens->Play(Bind(this, &MainMenuController::SplashCallback));
    SaveManager::Instance()->HasSeenSplash = true;
}

// Both ways through OnStart end here. Until then no page is current, and the back button brings up
// the quit overlay.
void MainMenuController::SplashCallback() {
    SetActiveMenu(MainMenu);
    SetQuitButton(false);
    UpdateAchievementsButton();
    UpdateSignInButton();
}

void MainMenuController::NewGame() {
    // Stays set until LoadGame clears it, so both entries have to set it before a slot is pressed.
    OverwriteSaveSlots = true;
    PressSaveSlot(kNewGameSlot);
}

void MainMenuController::ContinueGame() {
    // The save is loaded only once the screen is covered, and the scene change waits for the
    // load's callback.
    ActivateLoadingScreen([this] { SaveManager::Instance()->LoadLastSave(Bind(this, &MainMenuController::GoToGame)); });
}

void MainMenuController::LoadGame() {
    OverwriteSaveSlots = false;
    SetActiveMenu(LoadSavesMenu);
}

// When overwriting, a slot with neither a location in its header nor a file on disk, or one whose
// game is completed, starts a new game at once; any other asks first. So a file without a header
// still leads to the question. When loading, an empty slot only plays the wrong click.
void MainMenuController::PressSaveSlot(int index) {
    const auto saves = SaveManager::Instance();
    const auto header = saves->GetSaveFileByIndex(index);
    const bool isEmpty = !header || header->location.empty();

    if (OverwriteSaveSlots) {
        // A file that the index knows nothing of may still hold a game.
        const bool holdsGame = !isEmpty || Files::Exists(SaveStorage::SlotPath(index));
        if (!holdsGame || (header && header->isCompleted)) return StartNewGameIn(index);
        // The confirmation arrives through OverWriteSaveSlot, which takes no index, so the slot is
        // remembered here.
        _selectedSaveIndex = index;
        SetActiveMenu(OverwriteMenu);
    } else if (isEmpty) {
        AudioManager::Instance()->PlayWrongClick();
    } else {
        ActivateLoadingScreen(
            [this, index] { SaveManager::Instance()->LoadSave(index, Bind(this, &MainMenuController::GoToGame)); });
    }
}

void MainMenuController::OverWriteSaveSlot() {
    StartNewGameIn(_selectedSaveIndex);
}

// The slot is replaced before the content warning is shown. Clicking the warning only starts the
// change to the game.
void MainMenuController::StartNewGameIn(int slot) {
    SaveManager::Instance()->ReplaceSave(slot);
    ContentWarning->Show();
}

void MainMenuController::CancelOverwrite() {
    SetActiveMenu(MainMenu);
}

void MainMenuController::OnContentWarningClicked() {
    ActivateLoadingScreen([this] { GoToGame(); });
}

// Asking for the current page does nothing, not even a refresh; code that needs fresh contents
// calls the page's Show itself.
void MainMenuController::SetActiveMenu(Ref<BaseMenu> menu) {
    if (menu == _currentlyActiveMenu) return;
    if (_currentlyActiveMenu) _currentlyActiveMenu->Hide();
    menu->Show();
    _currentlyActiveMenu = menu;
}

// An open quit overlay is closed first, before any page is left. On the first page, or before
// there is one, the overlay is opened instead.
void MainMenuController::PressedBackButton() {
    if (QuitOverlay && QuitOverlay->IsActiveSelf()) {
        PlayButtonSound();
        SetQuitOverlay(false);
    } else if (!_currentlyActiveMenu || _currentlyActiveMenu == MainMenu) {
        SetQuitOverlay(true);
    } else {
        // Has to be worked out before SetActiveMenu changes the current page. Leaving the
        // overwrite question skips the reset of quit button and particles below.
        const bool leavesSidePage = _currentlyActiveMenu != OverwriteMenu;
        PlayButtonSound();
        SetActiveMenu(MainMenu);
        if (!leavesSidePage) return;
        SetQuitButton(false);
        if (!PlatformManager::IsPortrait()) SetActiveParticleEmittor(0);
    }
}

void MainMenuController::SetQuitOverlay(bool isActive) {
    if (QuitOverlay) QuitOverlay->SetActive(isActive);
}

void MainMenuController::SetQuitButton(bool isEnabled) {
    if (QuitButton) QuitButton->SetActive(isEnabled);
}

void MainMenuController::QuitGame() {
    Application::Quit();
}

void MainMenuController::ShowAchievementsScreen() {
    ServicesManager::Instance()->ShowAchievementsUI();
}

void MainMenuController::PressedSignInOutButton() {
    const auto services = ServicesManager::Instance();
    if (!services->IsSignedIn()) return services->SignIn(Bind(this, &MainMenuController::OnSignInResult));

    services->SignOut();
    AchievementsButton->SetActive(false);
    // The arrow that led out now leads in.
    SignInOutButton->SetLocalScale({-1, 1, 1});
}

// The buttons are updated after a failure too, but the saves are opened again only after a
// success.
void MainMenuController::OnSignInResult(bool succeeded) {
    UpdateAchievementsButton();
    UpdateSignInButton();
    if (!succeeded) return;
    SaveManager::Instance()->OpenSaveFiles();
    SetActiveMenu(MainMenu);
    // If the first page was already current, SetActiveMenu did nothing, and this call is what
    // updates its Continue button.
    MainMenu->Show();
}

void MainMenuController::OnSaveFilesOpened() {
    UpdateAchievementsButton();
    // The saves can be opened while another page or the splash is up, and Show would then switch
    // the first page on as well. It counts the files anyway when it is next shown.
    if (MainMenu->IsShowing) MainMenu->Show();
}

void MainMenuController::UpdateAchievementsButton() {
    AchievementsButton->SetActive(ServicesManager::Instance()->IsSignedIn());
}

void MainMenuController::UpdateSignInButton() {
    SignInOutButton->SetActive(true);
}

void MainMenuController::SetLanguage(const std::string& language) {
    Language::SwitchLanguage(LocalizationSettings::GetLanguageEnum(language));
}

void MainMenuController::OpenURL(const std::string& url) {
    Application::OpenUrl(url);
}

void MainMenuController::PlayButtonSound() {
    AudioManager::Instance()->PlayButtonClick();
}

// Switches on the one emitter at this index and the others off; an index outside the list switches
// all of them off. With three emitters, 1 gives off, on, off.
void MainMenuController::SetActiveParticleEmittor(int index) {
    for (int each = 0; each < std::ssize(ParticleEmittors); ++each) ParticleEmittors[each]->SetActive(each == index);
}

void MainMenuController::ActivateLoadingScreen(Action callback) {
    MenuFader->Object().SetActive(true);
    // Set before Fade starts, so that the fade finds it when it reaches its switch.
    MenuFader->fadeSwitchCallback = [this, callback = std::move(callback)] { OnScreenCovered(callback); };
    MenuFader->Fade();
    CanvasPicker->DisableMenu();
}

// The callback is taken by value because the next line destroys the function object that holds the
// original. With a reference, the call at the end would use a destroyed callback.
void MainMenuController::OnScreenCovered(Action callback) {
    MenuFader->fadeSwitchCallback = {};
    // The loading screen goes up before the warning is hidden and the callback runs, so the change
    // happens behind it.
    LoadingScreen->Activate();
    ContentWarning->Hide();
    AudioManager::Instance()->StopMusic();
    callback();
}

// The routine runs on the loading screen, which is kept across scenes, and so it outlives this
// menu's scene.
void MainMenuController::GoToGame() {
    LoadingScreen->LoadScene(kGameScene);
}

}  // namespace game
