#include "ui/menu/LoadingScreen.h"

#include "core/platform/PlatformManager.h"
#include "engine/ui/Canvas.h"

namespace game {

/// The game scene builds its first tile behind the screen meanwhile.
constexpr float kLingerTime = 2;

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Describe(Type<LoadingScreen>& type) {
    type.Base<Component>()
        .Field("Lines", &LoadingScreen::Lines, Check::Required)
        .Field("LoadingScreenCanvas", &LoadingScreen::LoadingScreenCanvas, Check::Required);
}

void LoadingScreen::OnCreate() {
    Object().KeepAcrossScenes();
    Lines->SetActive(!PlatformManager::IsPortrait());
}

void LoadingScreen::Activate() {
    Object().SetActive(true);
    LoadingScreenCanvas->Object().SetActive(true);
}

void LoadingScreen::LoadScene(const std::string& sceneName) {
    LoadingScreenCanvas->Object().SetActive(true);
    StartRoutine(LoadRoutine(sceneName));
}

Routine LoadingScreen::LoadRoutine(std::string sceneName) {
    co_await NextFrame();
    _loadingOperation = Scenes::Load(sceneName);
    co_await WaitUntil([this] { return _loadingOperation->isDone; });
    _loadingOperation.reset();
    // Real time, since the player can pause the game behind the screen.
    co_await WaitUnscaledSeconds(kLingerTime);
    Object().Destroy();
}

}  // namespace game
