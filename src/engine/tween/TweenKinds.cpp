/*
 * Builds ready-made tweens for an object's position, scale and rotation, and tweens that hand a
 * running value to a callback. The public functions only pick a helper and a pair of accessors.
 * Vector tweens give Tween::Property a getter and a setter bound to the target. Rotation tweens
 * instead run a progress from 0 to 1 through Tween::Value and work out the rotation in the
 * callback, from a start noted at their first step.
 */
#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// One of an object's vectors.
struct Channel {
    // Member pointers let one helper serve several vectors. Both must name the same vector in the
    // same space, because OneAxis writes back what it has just read.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
// Scale has a local channel only, so the Scale tweens have no world counterpart as the Move tweens
// do.
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// An object's rotation in one space.
struct Space {
    Quat (SceneObject::*get)() const;
    void (SceneObject::*set)(Quat);
};
constexpr Space kWorld{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Space kLocal{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

// The values index a Vec3, so their order matters: vector[kY] is y.
enum Axis { kX, kY, kZ };

// A tween never steps once its target is gone, so the callbacks here may hold it by address.

template <class T>
Tween Between(TweenTarget target, T from, T to, float seconds, std::function<void(T)> apply) {
    // Property takes its start from a getter, so the fixed start is wrapped in one and the
    // target's own state is not read.
    return Tween::Property(
        target, to, seconds, [from] { return from; },
        [apply = std::move(apply)](T value) {
            // An empty callback is allowed; the tween then runs its time without applying
            // anything.
            if (apply) apply(value);
        });
}

Tween Whole(TweenTarget target, Channel channel, Vec3 to, float seconds) {
    return Tween::Property(target, to, seconds, std::bind_front(channel.get, target.Get()),
                           std::bind_front(channel.set, target.Get()));
}

Tween OneAxis(TweenTarget target, Channel channel, Axis axis, float to, float seconds) {
    const auto get = std::bind_front(channel.get, target.Get());
    const auto set = [=](float value) {
        // Reads the whole vector again at each step and replaces one component, so tweens on the
        // other axes can run at the same time. With (1, 2, 3) and y at 5 it writes (1, 5, 3).
        Vec3 vector = get();
        vector[axis] = value;
        std::invoke(channel.set, target.Get(), vector);
    };
    return Tween::Property(
        target, to, seconds, [=] { return get()[axis]; }, set);
}

/// Sets the rotation to `turn(rotation at the start, progress)`.
template <class F>
Tween Turn(TweenTarget target, Space space, float seconds, F turn) {
    return Tween::Value(target, 0, 1, seconds, [=, from = std::optional<Quat>()](float progress) mutable {
        // Read at the first step, not when the tween is made, so a tween that begins later starts
        // from the rotation the object has by then. Later steps all count from this one value, so
        // rounding does not add up.
        if (!from) from = std::invoke(space.get, target.Get());
        std::invoke(space.set, target.Get(), turn(*from, progress));
    });
}

Tween TurnTo(TweenTarget target, Space space, Quat to, float seconds) {
    // Normalized once on capture, since the slerp works on unit quaternions and the last step
    // writes this value as it is.
    return Turn(target, space, seconds, [to = Normalized(to)](Quat from, float progress) {
        // Unclamped, so a progress beyond 1 turns past the target instead of stopping there.
        // Exactly 1 gives the target itself, free of rounding.
        return progress == 1 ? to : SlerpUnclamped(from, to, progress);
    });
}

Tween TurnOneAngle(TweenTarget target, Space space, Axis axis, float to, float seconds) {
    const auto get = std::bind_front(space.get, target.Get());
    return Tween::Value(target, 0, 1, seconds,
                        [=, from = std::optional<float>(), angles = Vec3(), written = Quat()](float progress) mutable {
                            // Angles read back in another form beyond a quarter turn about x, so they are read only
                            // after others' changes.
                            if (!from || get() != written) angles = EulerAngles(get());
                            if (!from) from = angles[axis];
                            // Goes by the difference between the angles, not straight from one
                            // number to the other. From 350 to 10 with a difference of 20, halfway
                            // is 360; the last step writes 10 itself, not 370.
                            angles[axis] = progress == 1 ? to : *from + DeltaAngle(*from, to) * progress;
                            std::invoke(space.set, target.Get(), Euler(angles));
                            // Reads the rotation back instead of keeping Euler(angles), so that a
                            // rounding between setter and getter is not taken for somebody else's
                            // change at the next step.
                            written = get();
                        });
}

}  // namespace

Tween Tween::Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Between(target, from, to, seconds, std::move(apply));
}

Tween Tween::Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    return Between(target, from, to, seconds, std::move(apply));
}

Tween Tween::Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return Between(target, from, to, seconds, std::move(apply));
}

Tween Tween::Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Between(target, from, to, seconds, std::move(apply));
}

Tween Tween::Move(TweenTarget target, Vec3 to, float seconds) {
    return Whole(target, kPosition, to, seconds);
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kPosition, kX, to, seconds);
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kPosition, kY, to, seconds);
}

Tween Tween::MoveZ(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kPosition, kZ, to, seconds);
}

Tween Tween::MoveLocal(TweenTarget target, Vec3 to, float seconds) {
    return Whole(target, kLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, kX, to, seconds);
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, kY, to, seconds);
}

Tween Tween::MoveLocalZ(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kLocalPosition, kZ, to, seconds);
}

Tween Tween::Scale(TweenTarget target, Vec3 to, float seconds) {
    return Whole(target, kScale, to, seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kScale, kX, to, seconds);
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kScale, kY, to, seconds);
}

Tween Tween::ScaleZ(TweenTarget target, float to, float seconds) {
    return OneAxis(target, kScale, kZ, to, seconds);
}

Tween Tween::Rotate(TweenTarget target, Quat to, float seconds) {
    return TurnTo(target, kWorld, to, seconds);
}

Tween Tween::RotateX(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kWorld, kX, to, seconds);
}

Tween Tween::RotateY(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kWorld, kY, to, seconds);
}

Tween Tween::RotateZ(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kWorld, kZ, to, seconds);
}

Tween Tween::RotateLocal(TweenTarget target, Quat to, float seconds) {
    return TurnTo(target, kLocal, to, seconds);
}

Tween Tween::RotateLocalX(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kLocal, kX, to, seconds);
}

Tween Tween::RotateLocalY(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kLocal, kY, to, seconds);
}

Tween Tween::RotateLocalZ(TweenTarget target, float to, float seconds) {
    return TurnOneAngle(target, kLocal, kZ, to, seconds);
}

// Turns by an angle, not towards a rotation, so more than a full turn works: 720 degrees are at
// 180 after a quarter of the progress. The turn is multiplied on the left, which makes `axis` a
// world axis. The position stays as it is.
Tween Tween::RotateAround(TweenTarget target, Vec3 axis, float degrees, float seconds) {
    return Turn(target, kWorld, seconds,
                [=](Quat from, float progress) { return AngleAxis(degrees * progress, axis) * from; });
}

// Multiplied on the right, so `axis` is one of the object's own frame, as it stood at the start.
Tween Tween::RotateAroundLocal(TweenTarget target, Vec3 axis, float degrees, float seconds) {
    return Turn(target, kLocal, seconds,
                [=](Quat from, float progress) { return from * AngleAxis(degrees * progress, axis); });
}

}  // namespace engine
