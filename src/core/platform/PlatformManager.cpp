#include "core/platform/PlatformManager.h"

#include "core/Priorities.h"
#include "engine/scene/Application.h"

namespace game {
namespace {

constexpr float kWidestPortrait = 0.6f;

Platform PlatformOfScreen() {
    return Screen::Aspect() < kWidestPortrait ? Platform::MOBILE_PORTRAIT : Platform::MOBILE_LANDSCAPE;
}

}  // namespace

REGISTER_COMPONENT(PlatformManager);

void PlatformManager::Describe(Type<PlatformManager>& type) {
    type.Base<Component>().Priority(Priorities::kPlatform);
}

void PlatformManager::OnCreate() {
    if (!ClaimInstance()) return Destroy();
    Object().KeepAcrossScenes();
    // The screen keeps its shape for the whole run, so there is no orientation to lock.
    UsedPlatform = PlatformOfScreen();
    Application::SetKeepAwake(true);
}

Platform PlatformManager::Current() {
    const auto manager = RegisteredInstance();
    return manager && manager->IsCreated() ? manager->UsedPlatform : PlatformOfScreen();
}

}  // namespace game
