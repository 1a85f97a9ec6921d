#pragma once

/// The classic easing equations: each maps a progress k from 0 to 1 onto an eased progress.
namespace game::Easing {

float Linear(float k);

namespace Quadratic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quadratic

namespace Cubic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Cubic

namespace Quartic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quartic

namespace Quintic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Quintic

namespace Sinusoidal {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Sinusoidal

namespace Exponential {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Exponential

namespace Circular {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Circular

namespace Elastic {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Elastic

namespace Back {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Back

namespace Bounce {
float In(float k);
float Out(float k);
float InOut(float k);
}  // namespace Bounce

}  // namespace game::Easing
