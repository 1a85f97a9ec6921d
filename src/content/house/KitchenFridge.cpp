/*
 * Makes the fridge shake until its snowstorm has started, and plays the sounds of its animation
 * clips. On enable the fridge goes straight to its finished pose or starts a routine that times
 * the shaking by the tile's visit count. The animator then does the moving, while
 * FridgeAnimationEvents offers the sounds as methods to be called by name.
 */
#include "content/house/KitchenFridge.h"

#include "core/audio/Loops.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

// Seconds over which the rattle fades out.
constexpr float kShakeFadeTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(KitchenFridge);
REGISTER_COMPONENT(FridgeAnimationEvents);

void KitchenFridge::Describe(Type<KitchenFridge>& type) {
    type.Base<Item>()
        .Field("fridgeShake", &KitchenFridge::fridgeShake, Check::Required)
        .Field("FridgeShakeDelay", &KitchenFridge::FridgeShakeDelay)
        .Method("StartShaking", &KitchenFridge::StartShaking);
}

void KitchenFridge::OnEnable() {
    // SnowstormTile sets this flag for its Fridge type. The early return also keeps the shaking
    // routine from starting on an opened fridge.
    if (HouseSave().snowStormFridge) return fridgeShake->SetBool("AnimationCompleted", true);
    StartRoutine(ShakeOnceNoticed());
}

Routine KitchenFridge::ShakeOnceNoticed() {
    // A tile is switched on before it counts the visit.
    co_await NextFrame();
    const Tile* kitchen = Object().GetInParents<Tile>();
    // The count decides the timing. With the default delay, 1 visit waits 4 seconds and 2 or more
    // shake at once. With 0 visits, or no parent tile, the fridge keeps still.
    const int visits = kitchen ? kitchen->GetVisitCount() : 0;
    if (visits == 1) co_await WaitSeconds(FridgeShakeDelay);
    if (visits > 0) StartShaking();
}

// Also callable by name, which skips both the visit count and the delay.
void KitchenFridge::StartShaking() {
    fridgeShake->SetBool("Shaking", true);
}

void FridgeAnimationEvents::Describe(Type<FridgeAnimationEvents>& type) {
    using Self = FridgeAnimationEvents;
    type.Base<Component>()
        .Field("ChainDropSFX", &Self::ChainDropSFX, Check::AudioEvent)
        .Field("DoorSwingSFX", &Self::DoorSwingSFX, Check::AudioEvent)
        .Field("StormSFX", &Self::StormSFX, Check::AudioEvent)
        .Field("ShakeNoiseSFX", &Self::ShakeNoiseSFX, Check::AudioEvent)
        .Method("PlayChainsDropAudio", &Self::PlayChainsDropAudio)
        .Method("PlayDoorSwingAudio", &Self::PlayDoorSwingAudio)
        .Method("PlayStormAudio", &Self::PlayStormAudio)
        .Method("StartShakeNoise", &Self::StartShakeNoise)
        .Method("StopShakeNoise", &Self::StopShakeNoise);
}

void FridgeAnimationEvents::PlayChainsDropAudio() {
    Loops::Start(ChainDropSFX, 0);
}

void FridgeAnimationEvents::PlayDoorSwingAudio() {
    Loops::Start(DoorSwingSFX, 0);
}

void FridgeAnimationEvents::PlayStormAudio() {
    Loops::Start(StormSFX, 0);
}

void FridgeAnimationEvents::StartShakeNoise() {
    Loops::Start(ShakeNoiseSFX, 0);
}

// OnDisable calls this too, so it can come when no rattle was started.
void FridgeAnimationEvents::StopShakeNoise() {
    Loops::Stop(ShakeNoiseSFX, kShakeFadeTime);
}

}  // namespace game
