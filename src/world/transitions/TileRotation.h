#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace game {

/// The turntable under both slots. A drag adds its own angle on top, until it is folded in.
class TileRotation : public Component {
public:
    static void Describe(Type<TileRotation>& type);

    float RotatedAngle() const { return Object().LocalEuler().y; }
    void SetRotatedAngle(float angle);
    float DragAngle() const { return dragRotation.y; }
    void SetDragAngle(float angle);
    float EffectiveAngle() const { return RotatedAngle() + DragAngle(); }
    float LastTargetAngle() const { return lastTargetAngle; }
    void SetLastTargetAngle(float angle) { lastTargetAngle = angle; }
    void ApplyDrag();

    /// Takes the shortest arc. With `completeBeforeEnd`, TurnComplete is raised while the turn is still settling.
    void TurnTo(float angle, float time, bool completeBeforeEnd, Ease ease);
    /// Takes `defaultTime` for each quarter.
    void TurnToSnap(float angle, bool completeBeforeEnd);
    void OnTurnComplete();

    Event<> TurnComplete;
    Ref<SceneObject> dragTransf;
    float defaultTime = 0.7f;
    bool isTweening = false;

private:
    Tween tweenId;
    Vec3 rotation{0};
    Vec3 dragRotation{0};
    float lastTargetAngle = 0;
};

}  // namespace game
