/*
 * Runs the pause menu from the dimming of the screen to the return to play. Open stops the game's
 * time and fades the screen; when that fade ends, OnDimmed sets IsOpen and brings in the entries,
 * and Close takes these steps back. Moves between the entries and the settings go through one
 * delayed call tied to this object, so a newer move replaces an older one. IsOpen also holds back
 * what could otherwise turn up over a closing menu: the settings, the two overlays and the
 * walkthrough notice.
 */
#include "ui/menu/GameMenu.h"

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "engine/base/Assets.h"
#include "engine/scene/Application.h"
#include "engine/services/Analytics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/ExtGameObject.h"
#include "items/InteractionObject.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/buttons/WalkthroughButton.h"
#include "ui/menu/QuitOverlay.h"
#include "ui/overlays/Fader.h"
#include "ui/settings/GeneralSettingsMenu.h"
#include "ui/settings/SoundControl.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/InteractionManager.h"
#include "world/data/Ids.h"
#include "world/input/InputGeneral.h"
#include "world/tiles/Tile.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

namespace {

constexpr float kDimming = 0.94f;
constexpr float kDimTime = 0.3f;
constexpr float kSettingsDelay = 0.2f;
constexpr float kEntriesDelay = 0.3f;
constexpr const char* kSneakPeekWorld = "Suburbs-garden";

/// As AreaOfTile counts them.
enum Area { kHouse = 2, kSuburbs = 3, kApartments = 5, kTreehouse = 6, kHospital = 7 };

void SetOpen(const Ref<QuitOverlay>& overlay, bool isOpen) {
    if (!overlay) return;
    isOpen ? overlay->Open() : overlay->Close();
}

std::string AddressOf(const std::string& page) {
    return page.find("://") != std::string::npos ? page : "file://" + (Assets::DataFolder() / page).string();
}

}  // namespace

REGISTER_COMPONENT(GameMenu);

// The overlays and the walkthrough notice are not Required, so the code tests them before use.
// Close is wrapped because a member pointer loses the default argument; called by name, it
// restores the time scale.
void GameMenu::Describe(Type<GameMenu>& type) {
    type.Base<Component>()
        .Field("fader", &GameMenu::fader, Check::Required)
        .Field("title", &GameMenu::title, Check::Required)
        .Field("buttons", &GameMenu::buttons)
        .Field("walkthroughButton", &GameMenu::walkthroughButton, Check::Required)
        .Field("QuitButton", &GameMenu::QuitButton, Check::Required)
        .Field("devMenuButton", &GameMenu::devMenuButton, Check::Required)
        .Field("QuitOverlay", &GameMenu::QuitOverlay)
        .Field("SneakPeekOverlay", &GameMenu::SneakPeekOverlay)
        .Field("walkthroughNotice", &GameMenu::walkthroughNotice)
        .Field("settingsMenu", &GameMenu::settingsMenu, Check::Required)
        .Field("HouseWalkthrough", &GameMenu::HouseWalkthrough)
        .Field("SuburbsWalkthrough", &GameMenu::SuburbsWalkthrough)
        .Field("ApartmentsWalkthrough", &GameMenu::ApartmentsWalkthrough)
        .Field("HospitalWalkthrough", &GameMenu::HospitalWalkthrough)
        .Field("TreehouseWalkthrough", &GameMenu::TreehouseWalkthrough)
        .Field("devButtonOffset", &GameMenu::devButtonOffset)
        .Method("Open", &GameMenu::Open)
        .Method("Close", [](GameMenu& self) { self.Close(); })
        .Method("OpenSettings", &GameMenu::OpenSettings)
        .Method("BackFromSettings", &GameMenu::BackFromSettings)
        .Method("OpenMainMenu", &GameMenu::OpenMainMenu)
        .Method("SetQuitOverlay", &GameMenu::SetQuitOverlay)
        .Method("QuitGame", &GameMenu::QuitGame)
        .Method("OpenWalkthrough", &GameMenu::OpenWalkthrough)
        .Method("SetSneakPeekOverlay", &GameMenu::SetSneakPeekOverlay)
        .Method("Sneakpeek", &GameMenu::Sneakpeek)
        .Method("SetDevelopMenuEnabled", &GameMenu::SetDevelopMenuEnabled)
        .Method("ToggleDevelopMenuEnabled", &GameMenu::ToggleDevelopMenuEnabled)
        .Method("SetTimeScale", &GameMenu::SetTimeScale);
}

void GameMenu::OnCreate() {
    settingsMenu->SetColors(Color::White(), Color::Black());
    settingsMenu->OnBack = Bind(this, &GameMenu::BackFromSettings);
    settingsMenu->Hide();
    // Closing passes the IsOpen guard, which only blocks opening, so this works before the menu
    // was ever open.
    SetQuitOverlay(false);
    SetSneakPeekOverlay(false);
}

void GameMenu::Open() {
    // A fade left over from Close would end by switching the fader's object off under the opening
    // menu.
    fader->StopTween();
    SetTimeScale(0);
    AudioManager::Instance()->PauseAllSFX(true);
    InteractionManager::Instance()->currentInput->CancelDrag();
    // The box is remembered only if it was showing, so Close does not bring up one that was hidden
    // before. A second Open finds it inactive and keeps the remembered one.
    if (const auto box = UIManager::Instance()->TileMonologue(); box && box->Object().IsActiveSelf()) {
        storyBoxAside_ = &box->Object();
        storyBoxAside_->SetActive(false);
    }
    // At time scale 0 a scaled tween would not advance, and OnDimmed would never be called.
    fader->tween(kDimming, kDimTime, 0, Bind(this, &GameMenu::OnDimmed), Ease::Linear, /*isTimeUnscaled=*/true);
}

void GameMenu::OnDimmed() {
    IsOpen = true;
    Tween::Cancel(Object());
    ShowEntries();
    settingsMenu->Hide();
}

// With updateTimeScale false the time scale stays as Open left it, and the caller has to restore
// it.
void GameMenu::Close(bool updateTimeScale) {
    // Drops a page change that is still waiting; otherwise the settings or the entries would
    // appear after the menu has closed.
    Tween::Cancel(Object());
    fader->StopTween();
    fader->tween(
        0, kDimTime, 0, [dimmer = fader] { dimmer->Object().SetActive(false); }, Ease::Linear, /*isTimeUnscaled=*/true);
    HideEntries();
    settingsMenu->Hide();
    if (QuitOverlay && QuitOverlay->IsOpen) SetQuitOverlay(false);
    if (SneakPeekOverlay && SneakPeekOverlay->IsOpen) SetSneakPeekOverlay(false);

    AudioManager::Instance()->PauseAllSFX(false);
    // Emptying the member while reading it makes a second Close leave the box alone.
    if (const Ref<SceneObject> box = std::exchange(storyBoxAside_, nullptr)) box->SetActive(true);
    if (updateTimeScale) SetTimeScale(1);
    IsOpen = false;
}

void GameMenu::ShowEntries() {
    title->Cancel();
    title->Show();
    for (const auto& button : buttons) button->Show();
    walkthroughButton->Show();
    devMenuButton->Show();
}

void GameMenu::HideEntries() {
    title->Cancel();
    title->Hide();
    for (const auto& button : buttons) button->Hide();
    walkthroughButton->Hide();
    if (walkthroughNotice) walkthroughNotice->Object().SetActive(false);
    QuitButton->Hide();
    devMenuButton->Hide();
}

void GameMenu::ChangePageAfter(float seconds, Action change) {
    Tween::Cancel(Object());
    Tween::DelayedCall(Object(), seconds, std::move(change)).Unscaled();
}

void GameMenu::OpenSettings() {
    // The entry can still be hit while the closing menu shrinks it.
    if (!IsOpen) return;
    HideEntries();
    ChangePageAfter(kSettingsDelay, [this] {
        settingsMenu->FadeShow();
        if (!settingsMenu->SoundControls.empty()) settingsMenu->SoundControls.front()->Select();
    });
}

void GameMenu::BackFromSettings() {
    settingsMenu->FadeHide();
    ChangePageAfter(kEntriesDelay, [this] { ShowEntries(); });
}

void GameMenu::OpenMainMenu() {
    // The time scale is global, so a 0 would be carried into the menu scene.
    SetTimeScale(1);
    GameObjectExtension::RunNextFrame(*this, [] {
        Tween::CancelAll();
        AudioManager::Instance()->StopAllAudio();
        Scenes::Load(kMenuScene);
    });
}

void GameMenu::SetQuitOverlay(bool isActive) {
    // Its entry can still be hit while the closing menu shrinks it, and the question would outlast the menu.
    if (isActive && !IsOpen) return;
    SetOpen(QuitOverlay, isActive);
}

void GameMenu::SetSneakPeekOverlay(bool isActive) {
    if (isActive && !IsOpen) return;
    SetOpen(SneakPeekOverlay, isActive);
}

void GameMenu::QuitGame() {
    Tween::CancelAll();
    Application::Quit();
}

// Returns null for an area without a walkthrough, such as 4, and the caller logs that. Otherwise
// the result points at a field of this menu and must not outlive it.
const std::string* GameMenu::WalkthroughOf(int tileId) const {
    switch (AreaOfTile(tileId)) {
        case kHouse: return &HouseWalkthrough;
        case kSuburbs: return &SuburbsWalkthrough;
        case kApartments: return &ApartmentsWalkthrough;
        case kTreehouse: return &TreehouseWalkthrough;
        case kHospital: return &HospitalWalkthrough;
        default: return nullptr;
    }
}

void GameMenu::OpenWalkthrough() {
    // The menu can be opened before the first tile has arrived.
    const UtilityManager& utility = *UtilityManager::Instance();
    const int tileId = utility.GetCurrentTile() ? utility.GetCurrentTileId()
                                                : DataManager::Instance()->GetStartTile()->coordinateObject->tileId;
    if (const std::string* page = WalkthroughOf(tileId)) {
        if (walkthroughNotice) walkthroughNotice->Object().SetActive(false);
        // The watch on an earlier attempt could otherwise put up its notice during this one.
        watchingWalkthrough_.Stop();
        const bool isFile = AddressOf(*page) != *page;
        watchingWalkthrough_ = StartRoutine(TellIfUnopened(Application::OpenUrl(AddressOf(*page)),
                                                           isFile ? (Assets::DataFolder() / *page).string() : *page));
    } else {
        Log::Error("Unable to load Walkthough URL for this tile id.");
    }
}

// Checks the state once a frame until it is no longer pending. The parameters are taken by value
// because the routine goes on after OpenWalkthrough has returned. The pattern comes from the
// translated texts, so fmt cannot check it at compile time and needs fmt::runtime.
Routine GameMenu::TellIfUnopened(Application::OpeningState opening, std::string where) {
    while (opening->load() == Application::Opening::Pending) co_await NextFrame();
    if (opening->load() == Application::Opening::Opened || !walkthroughNotice || !IsOpen) co_return;
    walkthroughNotice->SetContent(fmt::format(fmt::runtime(Language::Text("Pause.walkthroughMissing")), where));
    walkthroughNotice->Object().SetActive(true);
}

void GameMenu::Sneakpeek() {
    // Between two tiles no tile is shown, and the menu can be opened there too.
    const Ref<Tile> shown = UtilityManager::Instance()->GetCurrentTile();
    // Read before the transition starts, so that the report names the tile the player left.
    const std::string shownName = shown ? shown->Object().Name() : "";
    TutorialManager::Instance()->Abandon();
    Close();
    UIManager::Instance()->TileMonologue()->Hide();
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    InteractionObject portal;
    portal.forceOrientation = 0;
    InteractionManager::Instance()->spawner->StartTransition(
        {DataManager::Instance()->GetEntrance(kSneakPeekWorld, 0), TransitionType::FADEOUTINFAST, 0, Color::White()},
        &portal);
    Analytics::Send("sneakPeek", {{"currentTile", shownName}});
}

// The shift is relative to where the button stands, so the two values have to alternate. With the
// offset of 10000, a button at y = 40 is parked at -9960, where the toggle reads the negative y as
// parked and brings it back to 40.
void GameMenu::SetDevelopMenuEnabled(bool value) {
    SceneObject& button = devMenuButton->Object();
    button.SetLocalPosition(button.LocalPosition() +
                            kUp * static_cast<float>(value ? devButtonOffset : -devButtonOffset));
}

void GameMenu::ToggleDevelopMenuEnabled() {
    SetDevelopMenuEnabled(devMenuButton->Object().LocalPosition().y < 0);
}

}  // namespace game
