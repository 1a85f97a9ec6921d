/*
 * Moves objects a little each frame with no outside control. Floater and Wobbler draw random
 * speeds once in OnStart, so that copies drift out of step, and Update only plays them back. Sun
 * smooths the device's acceleration and writes it into two components of its rotation.
 */
#include "foundation/effects/IdleMotions.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"

namespace game {

constexpr float kSlowestBob = 0.03f;
constexpr float kFastestBob = 0.15f;
constexpr float kBobHeight = 0.3f;
// The product is in radians: 200 degrees come to about 3.49.
constexpr float kSpinDegreesPerSecond = 200 * kDegToRad;

constexpr float kSlowestWobble = 40;
constexpr float kFastestWobble = 140;
constexpr float kFullWeight = 100;

constexpr float kTiltFollowSpeed = 5;
constexpr float kTiltAmount = 0.5f;
constexpr float kTiltAtRest = 0.2f;

REGISTER_COMPONENT(Floater);
REGISTER_COMPONENT(Wobbler);
REGISTER_COMPONENT(Vibrator);
REGISTER_COMPONENT(Sun);

void Floater::Describe(Type<Floater>& type) {
    type.Base<Component>().Field("speed", &Floater::speed).Field("direction", &Floater::direction);
}

void Floater::OnStart() {
    posSpeed = Random::Range(kSlowestBob, kFastestBob);
    rotDelta = speed * kSpinDegreesPerSecond;
    // Update writes this private copy back whole, so a local position set from elsewhere lasts
    // only until the next frame.
    currentPos = Object().LocalPosition();
    downPos = currentPos - kUp * kBobHeight;
    upPos = currentPos + kUp * kBobHeight;
}

void Floater::Update() {
    // A zero vector gives no axis to turn about, so the rotation is then left alone.
    if (direction != Vec3(0))
        Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(rotDelta * Time::Delta(), direction));
    const float goal = goingDown ? downPos.y : upPos.y;
    currentPos.y = MoveTowards(currentPos.y, goal, Time::Delta() * posSpeed);
    // The exact comparison relies on MoveTowards ending on the goal itself. A full leg is 0.6
    // long, which takes 4 seconds at 0.15 and 20 at 0.03; the first leg, down from the middle,
    // takes half that.
    if (currentPos.y == goal) goingDown = !goingDown;
    Object().SetLocalPosition(currentPos);
}

void Wobbler::Describe(Type<Wobbler>& type) {
    type.Base<Component>();
}

void Wobbler::OnStart() {
    mySkin = &Object().Require<MeshRenderer>();
    myMesh = mySkin->GetModel();
    // Without a model `speeds` stays empty, and Update then has nothing to do.
    if (!myMesh) return;
    for (int i = 0; i < mySkin->BlendShapeCount(); ++i) speeds.push_back(Random::Range(kSlowestWobble, kFastestWobble));
}

void Wobbler::Update() {
    for (int i = 0; i < std::ssize(speeds); ++i) {
        // The index of a speed is also that of its blend shape. At a speed of 40 the weight climbs
        // from 0 to 100 in 2.5 seconds and takes as long to return.
        mySkin->SetBlendShapeWeight(i, PingPong(static_cast<float>(Time::Now()) * speeds[i], kFullWeight));
    }
}

void Vibrator::Describe(Type<Vibrator>& type) {
    type.Base<Component>()
        .Field("ShakeForce", &Vibrator::ShakeForce)
        .Field("Center", &Vibrator::Center, Check::Required);
}

void Sun::Describe(Type<Sun>& type) {
    type.Base<Component>();
}

void Sun::OnStart() {
    rotation = Object().LocalRotation();
    // Starting from the present reading keeps the object from swinging in from zero.
    acc = Input::Acceleration();
}

void Sun::Update() {
    // Covers a share of the remaining gap: a tenth of it in a frame of 0.02 seconds.
    acc = Lerp(acc, Input::Acceleration(), Time::Delta() * kTiltFollowSpeed);
    rotation.y = acc.x * kTiltAmount + kTiltAtRest;
    rotation.x = acc.y * kTiltAmount - kTiltAtRest;
    // Overwriting x and y while z and w keep their starting values breaks the unit length that a
    // rotation needs.
    Object().SetLocalRotation(Normalized(rotation));
}

}  // namespace game
