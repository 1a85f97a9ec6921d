/*
 * Small components that scene events or scripts can call by name to drive an animator.
 * RandomShaker fires a trigger after a wait, Swappy inverts a bool, and WaterfallControl sets a
 * bool together with a material's texture.
 */
#include "foundation/effects/AnimatorToggles.h"

#include "engine/render/Material.h"

namespace game {

constexpr const char* kDissolveGradient = "_Diss_Grad";

REGISTER_COMPONENT(RandomShaker);
REGISTER_COMPONENT(Swappy);
REGISTER_COMPONENT(WaterfallControl);

void RandomShaker::Describe(Type<RandomShaker>& type) {
    type.Base<Component>()
        .Field("minTime", &RandomShaker::minTime)
        .Field("maxTime", &RandomShaker::maxTime)
        .Method("StartWait", &RandomShaker::StartWait);
}

void RandomShaker::StartWait() {
    // The routine ends as soon as the trigger is set, so a new wait may begin while the shake is
    // still playing.
    if (!_isShaking()) _wait = StartRoutine(WaitAndShake());
}

Routine RandomShaker::WaitAndShake() {
    co_await WaitSeconds(Random::Range(minTime, maxTime));
    Object().Require<Animator>().SetTrigger("Shake");
}

void Swappy::Describe(Type<Swappy>& type) {
    type.Base<Component>().Method("Swap", &Swappy::Swap);
}

void Swappy::Swap() {
    Animator& anim = Object().Require<Animator>();
    // The animator holds the only copy of the state, so a second call undoes the first.
    anim.SetBool("Swapped", !anim.GetBool("Swapped"));
}

void WaterfallControl::Describe(Type<WaterfallControl>& type) {
    // Switch uses mesh and anim without a null check, which is why both are marked as required.
    type.Base<Component>()
        .Field("gradOn", &WaterfallControl::gradOn)
        .Field("gradOff", &WaterfallControl::gradOff)
        .Field("mesh", &WaterfallControl::mesh, Check::Required)
        .Field("anim", &WaterfallControl::anim, Check::Required)
        .Method("Activate", &WaterfallControl::Activate)
        .Method("Deactivate", &WaterfallControl::Deactivate);
}

void WaterfallControl::Switch(const std::shared_ptr<Texture>& gradient, bool isOn) {
    const auto material = mesh->SharedMaterial();
    // Writes the texture only when it changes; the animator's bool is set on every call.
    if (material->GetTexture(kDissolveGradient) != gradient) material->SetTexture(kDissolveGradient, gradient);
    anim->SetBool("On", isOn);
}

}  // namespace game
