/*
 * Switches its object on or off once, on creation, by comparing the layout that PlatformManager
 * reports with the flags set on the component.
 */
#include "core/platform/PlatformActivator.h"

#include "core/Priorities.h"
#include "core/platform/PlatformManager.h"

namespace game {

REGISTER_COMPONENT(PlatformActivator);

void PlatformActivator::Describe(Type<PlatformActivator>& type) {
    type.Base<Component>()
        .Priority(Priorities::kLayoutSwitch)
        .Field("Desktop", &PlatformActivator::Desktop)
        .Field("MobilePortrait", &PlatformActivator::MobilePortrait)
        .Field("MobileLandscape", &PlatformActivator::MobileLandscape)
        .Field("Switch", &PlatformActivator::Switch)
        .Field("Console", &PlatformActivator::Console)
        .Field("overrideInEditor", &PlatformActivator::overrideInEditor)
        .Field("enabledInEditor", &PlatformActivator::enabledInEditor);
}

bool PlatformActivator::ShouldBeActive() const {
    const Platform platform = PlatformManager::Current();
    // Each flag counts only in its own layout: with MobilePortrait alone the object is on in
    // portrait and off in landscape. Both flags keep it on in either, and with neither it is off.
    return (MobilePortrait && platform == Platform::MOBILE_PORTRAIT) ||
           (MobileLandscape && platform == Platform::MOBILE_LANDSCAPE);
}

}  // namespace game
