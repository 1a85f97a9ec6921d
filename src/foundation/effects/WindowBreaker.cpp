/*
 * Swaps a whole window for loose pieces and blows them apart. OnCreate gathers the pieces and
 * hides them, and Break shows them, applies the forces and starts one fade per piece. Break may be
 * called directly or after a delay, and disabling the component cancels delays that are still
 * waiting.
 */
#include "foundation/effects/WindowBreaker.h"

#include "core/audio/AudioManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

constexpr int kLargestTorque = 1000;

REGISTER_COMPONENT(WindowBreaker);

void WindowBreaker::Describe(Type<WindowBreaker>& type) {
    type.Base<Component>()
        .Field("PieceHolder", &WindowBreaker::PieceHolder, Check::Required)
        .Field("UnbrokenWindow", &WindowBreaker::UnbrokenWindow)
        .Field("BrokenWindow", &WindowBreaker::BrokenWindow)
        .Field("AudioPath", &WindowBreaker::AudioPath, Check::AudioEvent)
        .Field("ExplosionBase", &WindowBreaker::ExplosionBase, Check::Required)
        .Field("Explosionforce", &WindowBreaker::Explosionforce)
        .Field("ExplosionRadius", &WindowBreaker::ExplosionRadius)
        .Field("TimeTillFade", &WindowBreaker::TimeTillFade)
        .Field("TimeFading", &WindowBreaker::TimeFading)
        .Field("UseGravity", &WindowBreaker::UseGravity)
        .Field("FadeAway", &WindowBreaker::FadeAway)
        .Field("BreakOnEnable", &WindowBreaker::BreakOnEnable)
        .Field("Delay", &WindowBreaker::BreakDelay)
        .Method("Break", &WindowBreaker::Break)
        .Method("BreakAfterSeconds", &WindowBreaker::BreakAfterSeconds)
        .Method("HidePieces", &WindowBreaker::HidePieces);
}

void WindowBreaker::OnCreate() {
    // Inactive pieces are included, so the holder may already be hidden in the scene. Bodies and
    // models are later paired by index, so both lists must come out in the same order.
    _rigidbodies = PieceHolder->GetAllInChildren<RigidBody>(Inactive::Include);
    _renderers = PieceHolder->GetAllInChildren<MeshRenderer>(Inactive::Include);
    _piecesCount = _rigidbodies.size();
    // UseGravity is passed on only here; changing it later doesn't reach the pieces.
    for (const Ref<RigidBody>& body : _rigidbodies) body->useGravity = UseGravity;
    PieceHolder->SetActive(false);
}

void WindowBreaker::OnEnable() {
    if (BreakOnEnable) BreakAfterSeconds(BreakDelay);
}

void WindowBreaker::Break() {
    if (UnbrokenWindow) UnbrokenWindow->SetActive(false);
    PieceHolder->SetActive(true);
    if (BrokenWindow) BrokenWindow->SetActive(true);
    if (!AudioPath.empty()) AudioManager::Instance()->PlayOneshot(AudioPath);

    for (size_t i = 0; i < _piecesCount; ++i) {
        RigidBody& body = *_rigidbodies[i];
        body.AddExplosionForce(Explosionforce, ExplosionBase->Position(), ExplosionRadius, 0, ForceMode::Impulse);
        const auto torque = [] { return Random::Range(-kLargestTorque, kLargestTorque); };
        // Each axis gets its own draw, so the pieces tumble differently.
        body.AddTorque(Vec3{torque(), torque(), torque()}, ForceMode::Impulse);
        // With fading on, `at` throws if there are fewer models than bodies.
        if (FadeAway) StartRoutine(Fade(_renderers.at(i)));
    }
    // HidePieces turns off this component's own object, not just the holder. With the default
    // times that happens 0.75 seconds after the break.
    if (FadeAway) Delay(TimeTillFade + TimeFading, Bind(this, &WindowBreaker::HidePieces));
}

Routine WindowBreaker::Fade(Ref<MeshRenderer> piece) {
    co_await WaitSeconds(TimeTillFade);
    // Read once, after the wait, so that each step blends from the starting alpha and not from one
    // already faded.
    const Color color = piece->OwnMaterial()->GetColor();
    for (float t = 0; t < 1;) {
        // Unscaled time lets the fade go on at full pace in slow motion. With TimeFading at 0.25 a
        // frame of 0.05 seconds adds 0.2; a TimeFading of 0 jumps straight to the end and avoids a
        // division by zero.
        t = TimeFading > 0 ? t + Time::UnscaledDelta() / TimeFading : 1;
        piece->OwnMaterial()->SetColor(color.WithAlpha(Lerp(color.a, 0.0f, t)));
        co_await NextFrame();
    }
}

}  // namespace game
