#pragma once

#include "engine/scene/Application.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BaseButton;
class Fader;
class GeneralSettingsMenu;
class QuitOverlay;
class ShowHideBehaviour;
class WalkthroughButton;

/// The pause menu. It stops the game's time, so everything it animates runs on unscaled time.
class GameMenu : public Component {
public:
    static void Describe(Type<GameMenu>& type);

    void OnCreate() override;

    void Open();
    void Close(bool updateTimeScale = true);
    void OpenSettings();
    void BackFromSettings();
    void OpenMainMenu();
    void SetQuitOverlay(bool isActive);
    void QuitGame();
    void OpenWalkthrough();
    /// Asks first whether to jump ahead, since the game then goes on from the garden and not from here.
    void SetSneakPeekOverlay(bool isActive);
    /// Jumps ahead to the garden in the suburbs.
    void Sneakpeek();
    void SetDevelopMenuEnabled(bool value);
    void ToggleDevelopMenuEnabled();
    void SetTimeScale(float scale) { Time::SetScale(scale); }

    Ref<Fader> fader;
    Ref<ShowHideBehaviour> title;
    std::vector<Ref<BaseButton>> buttons;
    Ref<WalkthroughButton> walkthroughButton;
    Ref<BaseButton> QuitButton;
    Ref<BaseButton> devMenuButton;
    Ref<game::QuitOverlay> QuitOverlay;
    Ref<game::QuitOverlay> SneakPeekOverlay;
    Ref<GeneralSettingsMenu> settingsMenu;
    /// Says where the walkthrough lies when nothing could open it.
    Ref<Text> walkthroughNotice;
    /// Each a web address, or a file in the game's data folder.
    std::string HouseWalkthrough;
    std::string SuburbsWalkthrough;
    std::string ApartmentsWalkthrough;
    std::string HospitalWalkthrough;
    std::string TreehouseWalkthrough;
    /// How far out of view the developer button is parked.
    int devButtonOffset = 10000;
    /// Set only once the screen has been dimmed.
    bool IsOpen = false;

private:
    void OnDimmed();
    void ShowEntries();
    void HideEntries();
    /// Replaces the pending change of page.
    void ChangePageAfter(float seconds, Action change);
    const std::string* WalkthroughOf(int tileId) const;
    Routine TellIfUnopened(Application::OpeningState opening, std::string where);

    RoutineId watchingWalkthrough_;
    /// The room's story box, put out of sight while the menu lies where it stood.
    Ref<SceneObject> storyBoxAside_;
};

}  // namespace game
