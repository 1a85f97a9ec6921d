/*
 * Stacks a second post-processing component on the world camera's object and crossfades the two.
 * Begin sets everything up, SetBlend and FadeVignette drive it, and Adopt or End finishes. A
 * non-empty `extraBehaviour` marks a blend under way.
 */
#include "core/environment/EndingLook.h"

#include "core/DataManager.h"
#include "core/environment/EnvironmentManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/PostProfile.h"

namespace game {
namespace {

std::shared_ptr<PostProfile> CopyOf(const std::shared_ptr<PostProfile>& profile) {
    return profile ? profile->Copy() : std::make_shared<PostProfile>();
}

}  // namespace

void EndingLook::Begin() {
    // Removes the component of an unfinished blend, so that two never stack up.
    End();
    const EnvironmentManager& environment = *EnvironmentManager::Instance();
    targetEnvironment = DataManager::Instance()->GetEnvironmentObject(EnvironmentType::LevelEnding);
    originalBehaviour = environment.PostProcessingBehaviour;
    extraBehaviour = &originalBehaviour->Object().Add<PostProcessing>();
    originalBehaviour->profile = CopyOf(originalBehaviour->profile);
    extraBehaviour->profile = CopyOf(targetEnvironment->EnvironmentProfile);
    prevBG = environment.cam->backgroundColor;
    vignetteOpacity = originalBehaviour->profile->vignette.opacity;
}

void EndingLook::SetBlend(float f) const {
    if (!extraBehaviour) return;
    // The two weights add up to 1: at 0.25 the world's lookup counts 0.75 and the endings' 0.25.
    originalBehaviour->profile->colorLookup.contribution = 1 - f;
    extraBehaviour->profile->colorLookup.contribution = f;
    EnvironmentManager::Instance()->cam->backgroundColor = Lerp(prevBG, targetEnvironment->backgroundColor, f);
}

void EndingLook::FadeVignette(float f) const {
    // Scales the recorded opacity, not the present one, so repeated calls do not compound: 0.4 at
    // 0.5 is 0.2.
    if (extraBehaviour) originalBehaviour->profile->vignette.opacity = (1 - f) * vignetteOpacity;
}

void EndingLook::Adopt() {
    // The profile must be handed over before End removes the component holding it.
    if (extraBehaviour) originalBehaviour->profile = extraBehaviour->profile;
    End();
}

void EndingLook::End() {
    if (const auto extra = std::exchange(extraBehaviour, {})) extra->Destroy();
}

}  // namespace game
