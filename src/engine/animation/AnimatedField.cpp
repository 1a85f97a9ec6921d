/*
 * Reads, blends and writes one field of an object for the clips that key it. The constructor
 * stores the present value as the rest. For a frame, BeginPose returns to that rest, tracks change
 * what they key, and Commit writes the result. Numeric fields travel as up to four floats in a
 * Vec4; others are handled as pointers to whole values.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/scene/SceneObject.h"

namespace engine {

using Kind = ValueType::Kind;

AnimatedField::AnimatedField(Referable& target, void* address, const FieldInfo& field)
    : target_(&target),
      address_(address),
      field_(&field),
      holdsAngles_(Type().kind == Kind::Rotation || &field == TypeOf<SceneObject>().FindField("rotate")) {
    switch (Type().kind) {
        case Kind::Float: width_ = 1; break;
        case Kind::Rotation: width_ = 3; break;
        case Kind::Floats:
        // Twelve bytes give a width of 3. The width must not exceed 4, the room in a Vec4.
        case Kind::Color: width_ = static_cast<int>(Type().size / sizeof(float)); break;
        default:
            restingValue_ = AnyValue(Type());
            field.Get(address, restingValue_.Data());
            writtenValue_ = restingValue_.Data();
            return;
    }
    // With the present value counted as written, a first pose equal to it writes nothing.
    rest_ = written_ = Get();
}

Vec4 AnimatedField::ReadNumbers(const Yaml& node) const {
    // A lone number is a turn about the y axis: 90 is read as (0, 90, 0).
    if (holdsAngles_) return node.IsNumber() ? Vec4(0, node.AsFloat(), 0, 0) : Vec4(node.AsVec3(), 0);
    if (Type().kind == Kind::Float) return {node.AsFloat(), 0, 0, 0};
    const AnyValue value(Type());
    ReadValue(node, Type(), value.Data());
    Vec4 numbers(0);
    std::copy_n(static_cast<const float*>(value.Data()), width_, &numbers.x);
    return numbers;
}

void AnimatedField::BeginPose() {
    pose_ = rest_;
    value_ = restingValue_.Data();
}

void AnimatedField::Commit(float blend) {
    // With the object gone, address_ points at nothing that may be written.
    if (!target_.Target()) return;
    if (width_ == 0) {
        // Compares pointers, not contents, and ignores the blend: such a field switches at once.
        if (std::exchange(writtenValue_, value_) != value_) field_->Set(address_, value_);
        return;
    }
    // From 2 to 6, a blend of 0.25 gives 3.
    Vec4 numbers = blend < 1 ? Lerp(blendFrom_, pose_, blend) : pose_;
    // An unchanged pose is not written again, so a value that the game has set meanwhile stays
    // until the pose changes.
    if (std::exchange(written_, numbers) == numbers) return;
    // Euler angles do not read back as they were written, so a rotation is always written whole.
    if (!holdsAngles_ && static_cast<int>(claimed_.count()) < width_) {
        const Vec4 present = Get();
        for (int i = 0; i < width_; ++i) numbers[i] = claimed_[i] ? numbers[i] : present[i];
    }
    Set(numbers);
}

Vec4 AnimatedField::Get() const {
    Vec4 numbers(0);
    if (Type().kind == Kind::Rotation) {
        Quat rotation;
        field_->Get(address_, &rotation);
        numbers = Vec4(EulerAngles(rotation), 0);
    } else if (Type().kind == Kind::Float && Type().size == sizeof(double)) {
        double wide = 0;
        field_->Get(address_, &wide);
        numbers.x = static_cast<float>(wide);
    } else {
        field_->Get(address_, &numbers);
    }
    // Brings angles to within half a turn of zero: 350 becomes -10, so a glide to 0 turns 10
    // degrees and not 350.
    for (int i = 0; holdsAngles_ && i < width_; ++i) numbers[i] = DeltaAngle(0, numbers[i]);
    return numbers;
}

void AnimatedField::Set(Vec4 numbers) const {
    if (Type().kind == Kind::Rotation) {
        const Quat rotation = Euler(Vec3(numbers));
        field_->Set(address_, &rotation);
    } else if (Type().kind == Kind::Float && Type().size == sizeof(double)) {
        const double wide = numbers.x;
        field_->Set(address_, &wide);
    } else {
        field_->Set(address_, &numbers);
    }
}

}  // namespace engine
