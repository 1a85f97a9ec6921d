#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Drawable;
class Material;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

/// A screen that shatters. Its object, with the shards below it, stays switched off until then.
class TvBreaker : public Component {
public:
    static void Describe(Type<TvBreaker>& type);

    /// Unless they are listed, the shards are the rigid bodies below it.
    void OnLoaded() override;

    /// The shards lie about for `duration` and then fade. Scene data gives both as one pair.
    void Break(float duration, float fadeDuration);
    /// The end state, without the blast.
    void SetBroken();
    Routine Fade(std::shared_ptr<Material> mat, float dur, float delay);

    std::vector<Ref<RigidBody>> cellsToBreak;
    /// In the same order.
    std::vector<Ref<Drawable>> renderersToBreak;
    Ref<SceneObject> unbrokenScreen;
    Ref<SceneObject> explosionBase;
    float explosionforce = 0;
    Ref<ParticleSystem> glasscherven;
    int cellCount = 0;
    /// The shards fly off; otherwise they just vanish.
    bool fracture = false;
    bool FadeAway = true;

private:
    void ReplaceScreen();
};

}  // namespace game
