/*
 * Registers both components and releases unused assets at a fixed interval of frames.
 */
#include "core/GameManager.h"

namespace game {

REGISTER_COMPONENT(GameManager);
REGISTER_COMPONENT(GarbageCollectManager);

void GameManager::Describe(Type<GameManager>& type) {
    type.Base<Component>();
}

void GarbageCollectManager::Describe(Type<GarbageCollectManager>& type) {
    type.Base<Component>().Field("frameFreq", &GarbageCollectManager::frameFreq);
}

void GarbageCollectManager::Update() {
    // The lower bound of 1 keeps the modulo from dividing by zero; with 30, assets are released at
    // frames 30, 60, 90.
    if (Time::FrameCount() % std::max(frameFreq, 1) == 0) Scenes::ReleaseUnusedResources();
}

}  // namespace game
