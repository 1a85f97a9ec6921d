#pragma once

#include "minigames/shared/TouchReader.h"

namespace game {

/// Turns a model about one of its own axes as the player drags sideways, and lets it run on after the release.
class DragRotation {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<DragRotation>& type);

    explicit DragRotation(Axis axis = Axis::Z) : _axis(axis) {}

    /// Once in each frame in which the puzzle takes input. A `Tap` is the caller's to act on.
    Gesture Update(SceneObject& model, float aspectRatio);
    void Stop() { _currVelocity = 0; }

    /// Degrees for a drag as long as the screen is high.
    float RotationSpeed = 100;
    /// These two are shares per sixtieth of a second.
    float RotationLerp = 0.8f;
    float RotationFrictionRate = 0.5f;
    float MinimumDragDelta = 0.01f;

private:
    void Turn(SceneObject& model, float degrees) const;

    Axis _axis;
    TouchReader _touch;
    /// Degrees per sixtieth of a second.
    float _currVelocity = 0;
};

}  // namespace game
