/*
 * Turns a value between open and shut into an even scale of its object.
 */
#include "content/hospital/LooneyTunesFader.h"

namespace game {

REGISTER_COMPONENT(LooneyTunesFader);

void LooneyTunesFader::Describe(Type<LooneyTunesFader>& type) {
    type.Base<Component>()
        .Field("normalScale", &LooneyTunesFader::normalScale)
        .Field("smallScale", &LooneyTunesFader::smallScale)
        .Field("current", &LooneyTunesFader::current);
}

void LooneyTunesFader::SetCurrent(float value) {
    current = value;
    // With the default sizes, 0.25 gives a scale of 0.75. The value isn't clamped, so 1.5 would
    // give -0.5.
    Object().SetLocalScale(Vec3(1) * std::lerp(normalScale, smallScale, value));
}

}  // namespace game
