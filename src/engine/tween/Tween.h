#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

/// The object a tween runs on, given in whichever way is at hand. Throws when there is none.
class TweenTarget {
public:
    TweenTarget(SceneObject& object) : object_(&object) {}
    TweenTarget(Ref<SceneObject> object) : object_(&*object) {}
    TweenTarget(SceneObject* object) : TweenTarget(Ref<SceneObject>(object)) {}

    SceneObject* operator->() const { return object_; }
    SceneObject* Get() const { return object_; }

private:
    SceneObject* object_;
};

/// A change spread over time: `Tween::Scale(object, to, 0.3f).Ease(Ease::OutBack).OnComplete(done)`.
///
/// A Tween is only an id: keep it to cancel later; an empty or stale one ignores every call. Tweens are linear and on
/// scaled time unless told, read their start value when their delay ends, run on inactive objects and die with
/// destroyed ones. None does anything inside the call that starts it. A callback that captures anything which may die
/// before the target belongs in `Bind` or `WhileAlive`.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Calls `apply` at each step, the last time with exactly `to`.
    static Tween Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
    static Tween Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
    static Tween Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> apply);
    /// Like Value, starting from what `get` gives when the delay ends.
    template <class T, class Get, class Set>
    static Tween Property(TweenTarget target, T to, float seconds, Get get, Set set) {
        return Start(target.Get(), seconds, [=, from = std::optional<T>()](float progress) mutable {
            if (!from) from = get();
            set(progress == 1 ? to : LerpUnclamped(*from, to, progress));
        });
    }

    static Tween Move(TweenTarget target, Vec3 to, float seconds);
    static Tween MoveX(TweenTarget target, float to, float seconds);
    static Tween MoveY(TweenTarget target, float to, float seconds);
    static Tween MoveZ(TweenTarget target, float to, float seconds);
    static Tween MoveLocal(TweenTarget target, Vec3 to, float seconds);
    static Tween MoveLocalX(TweenTarget target, float to, float seconds);
    static Tween MoveLocalY(TweenTarget target, float to, float seconds);
    static Tween MoveLocalZ(TweenTarget target, float to, float seconds);

    static Tween Scale(TweenTarget target, Vec3 to, float seconds);
    static Tween ScaleX(TweenTarget target, float to, float seconds);
    static Tween ScaleY(TweenTarget target, float to, float seconds);
    static Tween ScaleZ(TweenTarget target, float to, float seconds);

    /// These take the shortest arc to a rotation, to Euler angles, or to one Euler angle.
    static Tween Rotate(TweenTarget target, Quat to, float seconds);
    static Tween Rotate(TweenTarget target, Vec3 to, float seconds) { return Rotate(target, Euler(to), seconds); }
    static Tween RotateX(TweenTarget target, float to, float seconds);
    static Tween RotateY(TweenTarget target, float to, float seconds);
    static Tween RotateZ(TweenTarget target, float to, float seconds);
    static Tween RotateLocal(TweenTarget target, Quat to, float seconds);
    static Tween RotateLocal(TweenTarget target, Vec3 to, float seconds) {
        return RotateLocal(target, Euler(to), seconds);
    }
    static Tween RotateLocalX(TweenTarget target, float to, float seconds);
    static Tween RotateLocalY(TweenTarget target, float to, float seconds);
    static Tween RotateLocalZ(TweenTarget target, float to, float seconds);
    /// These turn by any number of degrees, about a world axis or one of the object's own.
    static Tween RotateAround(TweenTarget target, Vec3 axis, float degrees, float seconds);
    static Tween RotateAroundLocal(TweenTarget target, Vec3 axis, float degrees, float seconds);

    static Tween DelayedCall(TweenTarget target, float seconds, Action call);
    /// Belongs to the main scene and dies with it.
    static Tween DelayedCall(float seconds, Action call);

    /// Cancelling never runs a completion. This one takes the object's delayed calls too.
    static void Cancel(TweenTarget target);
    static void CancelAll();
    static bool IsTweening(TweenTarget target);
    /// Whether any tween that comes to an end moves something: delayed calls and endless loops do not count.
    static bool IsAnyMoving();

    Tween Ease(engine::Ease ease) const;
    /// Any function from 0..1, such as a Curve.
    Tween Ease(std::function<float(float)> ease) const;
    Tween Delay(float seconds) const;
    Tween Unscaled(bool unscaled = true) const;
    /// There and back, that many times.
    Tween PingPong(int roundTrips = kForever) const;
    /// From the start each time.
    Tween Loop(int times = kForever) const;
    /// After each step, with the eased progress from 0 to 1.
    Tween OnUpdate(std::function<void(float)> handler) const;
    Tween OnComplete(Action handler) const;

    /// True from its start, through its delay, until just before its completion runs.
    bool IsRunning() const;
    void Cancel() const;

private:
    static Tween Start(const Referable* owner, float seconds, std::function<void(float)> apply);

    uint64_t id_ = 0;
};

}  // namespace engine
