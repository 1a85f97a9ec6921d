/*
 * Turns a model with a sideways drag and lets it coast after the release. Each `Update` reads one
 * gesture: a press stops the coasting, a drag turns the model, a release stores a speed, and idle
 * frames spend it. Speeds and shares are scaled by the frame's length in sixtieths of a second.
 */
#include "minigames/shared/DragRotation.h"

namespace game {

namespace {

constexpr float kReferenceFrameRate = 60;

}  // namespace

void DragRotation::Describe(Type<DragRotation>& type) {
    type.Field("RotationSpeed", &DragRotation::RotationSpeed)
        .Field("RotationLerp", &DragRotation::RotationLerp)
        .Field("RotationFrictionRate", &DragRotation::RotationFrictionRate)
        .Field("MinimumDragDelta", &DragRotation::MinimumDragDelta);
}

Gesture DragRotation::Update(SceneObject& model, float aspectRatio) {
    const float degreesPerScreen = aspectRatio * RotationSpeed;
    // A release is reported a frame after the last movement, which is the one that flings the model.
    const float draggedBefore = _touch.Delta().x * degreesPerScreen;
    // `Read` replaces the last movement, so `draggedBefore` has to be taken ahead of it.
    const Gesture gesture = _touch.Read(MinimumDragDelta);
    const float dragged = _touch.Delta().x * degreesPerScreen;
    const float frames = kReferenceFrameRate * Time::Delta();
    switch (gesture) {
        case Gesture::Press: Stop(); break;
        // The clamp keeps a slow frame from overshooting the finger: at 30 frames a second the
        // share would be 0.8 * 2 = 1.6.
        case Gesture::Drag: Turn(model, -dragged * Clamp01(RotationLerp * frames)); break;
        // Makes the movement a speed per sixtieth: 6 degrees in a frame of two sixtieths gives 3.
        // The floor of 1 keeps very short frames from inflating the fling.
        case Gesture::DragEnd: _currVelocity = draggedBefore / std::max(frames, 1.0f); break;
        case Gesture::Idle:
            Turn(model, -_currVelocity * frames);
            // At 60 frames a second the default friction halves the speed each frame: 8, 4, 2.
            _currVelocity = Lerp(_currVelocity, 0.0f, RotationFrictionRate * frames);
            if (Approximately(_currVelocity, 0)) Stop();
            break;
        case Gesture::Hold:
        case Gesture::Tap: break;
    }
    return gesture;
}

void DragRotation::Turn(SceneObject& model, float degrees) const {
    // Idle frames come here even at rest; the model's angles are then left untouched.
    if (degrees == 0) return;
    Vec3 angles = model.LocalEuler();
    angles[static_cast<int>(_axis)] += degrees;
    model.SetLocalEuler(angles);
}

}  // namespace game
