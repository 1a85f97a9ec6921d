/*
 * Runs the sound and steam of one bath tap. A cold tap just starts and stops the water loop, while
 * a hot one does nothing until the boiler has reached BoilerCompletedState. Disabling the object
 * stops both water and steam at once.
 */
#include "content/apartments/BathTubAnimationObject.h"

#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "engine/render/ParticleSystem.h"
#include "items/Item.h"

namespace game {

namespace {

constexpr const char* kWaterLoop = "event:/Apartments/Bathroom/Water Running Loop";
constexpr const char* kSteam = "event:/Apartments/Bathroom/Steam";
constexpr float kWaterFadeTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(BathTubAnimationObject);

void BathTubAnimationObject::Describe(Type<BathTubAnimationObject>& type) {
    using Self = BathTubAnimationObject;
    type.Base<AnimationObject>()
        .Field("SteamParticles", &Self::SteamParticles, Check::Required)
        .Field("BoilerItem", &Self::BoilerItem, Check::Required)
        .Field("BoilerCompletedState", &Self::BoilerCompletedState)
        .Field("IsHot", &Self::IsHot)
        .Method("StartSteam", &Self::StartSteam)
        .Method("StopSteam", &Self::StopSteam);
}

void BathTubAnimationObject::OnDisable() {
    // The player may walk off while the tap runs.
    Loops::Stop(kWaterLoop, 0);
    SteamParticles->Stop();
}

void BathTubAnimationObject::StartSteam() {
    if (!IsHot) return Loops::Start(kWaterLoop, kWaterFadeTime);
    // Leaves before anything has started, so a hot tap without the boiler gives neither water nor
    // steam.
    if (BoilerItem->State() != BoilerCompletedState) return;
    SteamParticles->Play();
    Loops::Start(kWaterLoop, kWaterFadeTime);
    AudioManager::Instance()->PlayOneshot(kSteam);
}

void BathTubAnimationObject::StopSteam() {
    if (!IsHot) return Loops::Stop(kWaterLoop, kWaterFadeTime);
    // Playing steam is the sign that StartSteam got past the boiler. The loop is stopped by its
    // path alone, so without this test a dry hot tap could silence water that another tap runs.
    if (!SteamParticles->IsPlaying()) return;
    Loops::Stop(kWaterLoop, kWaterFadeTime);
    SteamParticles->Stop();
}

}  // namespace game
