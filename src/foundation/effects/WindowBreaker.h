#pragma once

#include "foundation/Prelude.h"

namespace engine {
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace game {

/// Breaks a window into pieces that fly apart, spin and fade.
class WindowBreaker : public Component {
public:
    static void Describe(Type<WindowBreaker>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelDelays(); }

    void Break();
    void BreakAfterSeconds(float delay) { Delay(delay, Bind(this, &WindowBreaker::Break)); }
    void HidePieces() { Object().SetActive(false); }

    /// Each piece below it has one rigid body and one model.
    Ref<SceneObject> PieceHolder;
    /// These two may be none.
    Ref<SceneObject> UnbrokenWindow;
    Ref<SceneObject> BrokenWindow;
    std::string AudioPath;
    Ref<SceneObject> ExplosionBase;
    float Explosionforce = 100;
    float ExplosionRadius = 50;
    float TimeTillFade = 0.5f;
    float TimeFading = 0.25f;
    bool UseGravity = true;
    bool FadeAway = true;
    bool BreakOnEnable = false;
    /// Before it breaks by itself; `Delay` in scene data.
    float BreakDelay = 0;

private:
    Routine Fade(Ref<MeshRenderer> piece);

    std::vector<Ref<RigidBody>> _rigidbodies;
    std::vector<Ref<MeshRenderer>> _renderers;
    size_t _piecesCount = 0;
};

}  // namespace game
