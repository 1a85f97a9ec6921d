/*
 * Builds the managers first, because SaveManager must have its new save before the Game scene
 * loads. Frames are stepped at a fixed 1/60 second, so 180 of them make three seconds of game
 * time.
 */
#include "GameScene.h"

#include <filesystem>

#include "core/save/SaveManager.h"
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"

namespace game {

void InGameScene(int frames, const std::function<void()>& measure) {
    const auto folder = std::filesystem::temp_directory_path() / "dunmarrowfell-benchmark";
    Folders::UseSingle(folder);
    SceneLoader::BuildScene(Assets::Load("scenes/parts/managers"), Scenes::Main(), /*dormant=*/false);
    SaveManager::Instance()->Initiate();
    SaveManager::Instance()->ReplaceSave(0);
    Scenes::Load("Game");
    for (int frame = 0; frame < frames; ++frame) Frame::Step(1.0f / 60);
    measure();
    Frame::Shutdown();
    // Removed after the shutdown, once the scene has stopped running.
    std::filesystem::remove_all(folder);
}

}  // namespace game
