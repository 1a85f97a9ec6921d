/*
 * Chooses between two canvases once, on creation, by asking PlatformManager whether the layout is
 * portrait. DisableMenu later hides both, and nothing in this class switches one on again.
 */
#include "core/platform/PlatformCanvasPicker.h"

#include "core/Priorities.h"
#include "core/platform/PlatformManager.h"

namespace game {

REGISTER_COMPONENT(PlatformCanvasPicker);

void PlatformCanvasPicker::Describe(Type<PlatformCanvasPicker>& type) {
    type.Base<Component>()
        .Priority(Priorities::kLayoutSwitch)
        .Field("PortraitCanvas", &PlatformCanvasPicker::PortraitCanvas, Check::Required)
        .Field("LandscapeCanvas", &PlatformCanvasPicker::LandscapeCanvas, Check::Required)
        .Method("DisableMenu", &PlatformCanvasPicker::DisableMenu);
}

void PlatformCanvasPicker::OnCreate() {
    PortraitCanvas->SetActive(PlatformManager::IsPortrait());
    // The exact opposite of the line above, so any layout other than portrait gets the landscape
    // canvas.
    LandscapeCanvas->SetActive(!PlatformManager::IsPortrait());
}

void PlatformCanvasPicker::DisableMenu() {
    PortraitCanvas->SetActive(false);
    LandscapeCanvas->SetActive(false);
}

}  // namespace game
