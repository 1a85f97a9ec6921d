#pragma once

#include <bitset>

#include "engine/base/Values.h"

namespace engine {

/// A described field that clips key. Tracks fill in the pose; Commit writes it to the object when it has changed.
/// A field of up to four floats glides (a rotation as Euler degrees); one of any other type switches.
class AnimatedField {
public:
    AnimatedField(Referable& target, void* address, const FieldInfo& field);

    bool Is(const Referable& target, const FieldInfo& field) const {
        return target_.Target() == &target && field_ == &field;
    }
    const ValueType& Type() const { return *field_->type; }
    /// How many floats it has; 0 for one that switches.
    int Width() const { return width_; }
    Vec4 Rest() const { return rest_; }
    const AnyValue& RestingValue() const { return restingValue_; }
    Vec4 ReadNumbers(const Yaml& node) const;
    /// Components that nothing claims are left to the game's code.
    void Claim(int component) { claimed_.set(component); }

    void BeginPose();
    void SetComponent(int component, float value) { pose_[component] = value; }
    /// The value must outlive this field's use.
    void SetValue(const AnyValue& value) { value_ = value.Data(); }
    /// Remembers the present pose to blend from.
    void BeginBlend() { blendFrom_ = written_; }
    void Commit(float blend);

private:
    Vec4 Get() const;
    void Set(Vec4 numbers) const;

    Handle target_;
    void* address_;
    const FieldInfo* field_;
    bool holdsAngles_;
    int width_ = 0;
    std::bitset<4> claimed_;
    Vec4 rest_{0}, pose_{0}, written_{0}, blendFrom_{0};
    AnyValue restingValue_;
    const void* value_ = nullptr;
    const void* writtenValue_ = nullptr;
};

}  // namespace engine
