/*
 * Swaps a whole screen for its shards, then either blasts them apart or hides them at once. Break
 * and SetBroken both go through ReplaceScreen, which also takes the shard count that Break loops
 * over. Shards and drawables are paired by index, so the two lists must keep the same order.
 */
#include "content/props/TvBreaker.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

constexpr float kBlastRadius = 50;

}  // namespace

REGISTER_COMPONENT(TvBreaker);

void TvBreaker::Describe(Type<TvBreaker>& type) {
    type.Base<Component>()
        .Field("cellsToBreak", &TvBreaker::cellsToBreak)
        .Field("renderersToBreak", &TvBreaker::renderersToBreak)
        .Field("unbrokenScreen", &TvBreaker::unbrokenScreen)
        .Field("explosionBase", &TvBreaker::explosionBase, Check::Required)
        .Field("explosionforce", &TvBreaker::explosionforce)
        .Field("glasscherven", &TvBreaker::glasscherven)
        .Field("fracture", &TvBreaker::fracture)
        .Field("FadeAway", &TvBreaker::FadeAway)
        .Method("Break", [](TvBreaker& screen, Vec2 times) { screen.Break(times.x, times.y); })
        .Method("SetBroken", &TvBreaker::SetBroken);
}

void TvBreaker::OnLoaded() {
    if (cellsToBreak.empty()) cellsToBreak = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    if (!renderersToBreak.empty()) return;
    for (const auto& cell : cellsToBreak) renderersToBreak.push_back(cell->Object().Get<Drawable>());
}

void TvBreaker::Break(float duration, float fadeDuration) {
    // Without fracture both times are ignored and the shards are hidden straight away.
    if (!fracture) return SetBroken();
    ReplaceScreen();
    for (int i = 0; i < cellCount; ++i) {
        const Ref<RigidBody> cell = cellsToBreak[i];
        // An empty entry is skipped but keeps its index, so the later shards still find their own
        // drawables.
        if (!cell) continue;
        cell->AddExplosionForce(explosionforce, explosionBase->Position(), kBlastRadius);
        if (!FadeAway) continue;
        StartRoutine(Fade(renderersToBreak.at(i)->OwnMaterial(), fadeDuration, duration));
        // With a duration of 3 and a fadeDuration of 2, the fade starts at 3 seconds and the shard
        // is destroyed at 5.
        cell->Delay(duration + fadeDuration, [cell] { cell->Object().Destroy(); });
    }
}

void TvBreaker::SetBroken() {
    ReplaceScreen();
    for (const auto& cell : cellsToBreak) {
        if (cell) cell->Object().SetActive(false);
    }
}

void TvBreaker::ReplaceScreen() {
    // The shards lie below this object, so it has to be switched on before Break pushes them and
    // starts their fades.
    Object().SetActive(true);
    if (unbrokenScreen) unbrokenScreen->SetActive(false);
    cellCount = static_cast<int>(cellsToBreak.size());
}

Routine TvBreaker::Fade(std::shared_ptr<Material> mat, float dur, float delay) {
    co_await WaitSeconds(delay);
    const Color color = mat->GetColor();
    for (float time = 0; time < dur; time += Time::UnscaledDelta()) {
        // Fades from the alpha the material has after the delay: from 0.8, halfway through gives
        // 0.4. The loop ends without writing 0, as Break destroys the shard.
        mat->SetColor(color.WithAlpha(Lerp(color.a, 0.0f, time / dur)));
        co_await NextFrame();
    }
}

}  // namespace game
