/*
 * Resets time, saves and sound when the title card starts, and on Begin settles which save is in
 * use before it loads the game scene.
 */
#include "core/exhibition/IntroScreen.h"

#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "engine/storage/Settings.h"

namespace game {

REGISTER_COMPONENT(IntroScreen);

void IntroScreen::Describe(Type<IntroScreen>& type) {
    type.Base<Component>().Method("Begin", &IntroScreen::Begin);
}

void IntroScreen::OnStart() {
    Time::SetScale(1);
    SaveManager::Instance()->Initiate();
    AudioManager::Instance()->StopAllSFX();
    AudioManager::Instance()->UpdateMusic(MusicID::Menu);
}

void IntroScreen::Begin() {
    // A second press does nothing; otherwise it could replace the save and load the scene twice.
    if (std::exchange(_hasBegun, true)) return;
    AudioManager::Instance()->PlayButtonClick();
    SaveManager& saves = *SaveManager::Instance();
    // A negative index becomes slot 0.
    const int slot = std::max(saves.CurrentSaveFileIndex(), 0);
    if (engine::Settings::Current().exhibitionMode) {
        saves.ReplaceSave(slot);
    } else if (!saves.currentSaveData) {
        saves.LoadLocal(slot);
    }
    Scenes::Load(kGameScene);
}

}  // namespace game
