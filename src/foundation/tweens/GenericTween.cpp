/*
 * Moves an object between stored poses, with position, rotation and scale each on its own share of
 * the play time. Play() stores the settings and picks a goal, then Launch() starts engine tweens
 * for position and scale and a routine for the rotation. A separate delayed call leads to
 * TweenComplete(), which settles the rotation before the callback runs.
 */
#include "foundation/tweens/GenericTween.h"

#include "engine/tween/Tween.h"

namespace game {
namespace {

Vec3 Blend(Vec3 from, Vec3 to, float t) {
    return Lerp(from, to, t);
}
Quat Blend(Quat from, Quat to, float t) {
    // The clamp matters on the last frame of Glide(): at 0.95 done, a frame worth 0.1 arrives here
    // as 1.05 and counts as 1.
    return Lerp(Normalized(from), Normalized(to), Clamp01(t));
}
Transform Blend(const Transform& from, const Transform& to, float t) {
    return {Blend(from.position, to.position, t), Blend(from.rotation, to.rotation, t), Blend(from.scale, to.scale, t)};
}

}  // namespace

REGISTER_COMPONENT(GenericTween);

void GenericTween::Describe(Type<GenericTween>& type) {
    type.Base<ModelTween>()
        .Field("positionTimePerc", &GenericTween::positionTimePerc)
        .Field("positionDelayPerc", &GenericTween::positionDelayPerc)
        .Field("rotationTimePerc", &GenericTween::rotationTimePerc)
        .Field("rotationDelayPerc", &GenericTween::rotationDelayPerc)
        .Field("scaleTimePerc", &GenericTween::scaleTimePerc)
        .Field("scaleDelayPerc", &GenericTween::scaleDelayPerc)
        .Field("audioDelay", &GenericTween::audioDelay)
        .Field("startOnOrigin", &GenericTween::startOnOrigin)
        .Field("isSecondary", &GenericTween::isSecondary)
        .Field("audioIgnoreDelay", &GenericTween::audioIgnoreDelay)
        .Field("isAdditive", &GenericTween::isAdditive)
        .Field("hasLimit", &GenericTween::hasLimit)
        .Field("isPushAndBack", &GenericTween::isPushAndBack)
        .Field("stepsToLimit", &GenericTween::stepsToLimit)
        .Method("PlayPart", &GenericTween::PlayPart);
}

void GenericTween::OnStart() {
    // Amount 0 gives the origin pose and 1 the default pose. A pose restored through SetCurrent()
    // has set currentIsSet and is kept.
    if (!isSecondary && !currentIsSet) Object().SetLocal(Blend(OriginPose(), DefaultPose(), startOnOrigin ? 0 : 1));
}

void GenericTween::SetDefault() {
    defaultPosition = Object().LocalPosition();
    defaultRotation = Object().LocalRotation();
    defaultScale = Object().LocalScale();
}

void GenericTween::SetOrigin() {
    SetOrigin(Object().LocalPosition(), Object().LocalRotation(), Object().LocalScale());
    oriIsSet = true;
}

void GenericTween::SetTarget() {
    targetPosition = Object().LocalPosition();
    targetRotation = Object().LocalRotation();
    targetScale = Object().LocalScale();
}

void GenericTween::ShowDefault() {
    ShowPose(DefaultPose());
}
void GenericTween::ShowOrigin() {
    ShowPose(OriginPose());
}
void GenericTween::ShowTarget() {
    ShowPose(TargetPose());
}
void GenericTween::ShowTarget(float percent) {
    // The percent is a fraction: 0.5 stands halfway between the default and the target pose.
    ShowPose(Blend(DefaultPose(), TargetPose(), percent));
}

void GenericTween::ShowPose(const Transform& pose) {
    // The routines stop first, or a running turn would overwrite the new rotation on its next
    // frame.
    StopAllRoutines();
    Object().SetLocal({pose.position, Normalized(pose.rotation), pose.scale});
}

void GenericTween::PlayPart(float percent) {
    Play(true, defaultTime, {}, defaultDelay, defaultEase, percent);
}

void GenericTween::Play(bool departure, float time, Action callback, float delay, Ease ease, float percent) {
    // Returning before RememberPlay() leaves the time, callback, delay and ease of the earlier
    // play in place.
    if (!Object().IsActive()) return;
    RememberPlay(time, std::move(callback), delay, ease);

    // After the last step of a limited tween nothing moves any more, but the completion call below
    // is still scheduled, with the delay of the last launch.
    if (!hasLimit || !limitIsReached) {
        if (isAdditive) {
            Launch(NextStep(), true);
        } else {
            const Transform from = departure ? DefaultPose() : TargetPose();
            const Transform to = departure ? TargetPose() : DefaultPose();
            // The fraction is measured between the stored poses, not from where the object stands,
            // so a play begun midway still aims at the same goal.
            Launch(percent < 1 ? Blend(from, to, percent) : to, departure);
        }
    }
    // Completion follows the whole play, not the channels: a delay of 0.5 and a time of 2 give 2.5
    // seconds even if the shares end sooner.
    if (hasActiveCallback) Tween::DelayedCall(Object(), actualDelay + time, Bind(this, &GenericTween::TweenComplete));
}

void GenericTween::TweenComplete() {
    // The turn runs a frame behind the other channels, and whoever is called back may save the pose.
    if (turning.IsRunning() && Time::Now() + Time::Delta() >= turnEndsAt) {
        // Only a turn due within about a frame is finished by hand; one that ends later keeps
        // running.
        turning.Stop();
        Object().SetLocalRotation(Normalized(targRot));
    }
    ModelTween::TweenComplete();
}

Transform GenericTween::NextStep() {
    // The count rises before the test, so with stepsToLimit at 3 the third step sets the flag and
    // is still played.
    if (++currentStepIfLimited >= stepsToLimit) limitIsReached = true;
    if (hasLimit) {
        // Limited steps are fixed points: with 3 steps the goals lie at one third, two thirds and
        // all of the way from origin to target.
        return Blend(OriginPose(), TargetPose(),
                     static_cast<float>(currentStepIfLimited) / static_cast<float>(stepsToLimit));
    }
    // An unlimited step adds the difference between default and origin to the present pose: origin
    // x 0, default x 2 and an object at x 6 give 8.
    const Vec3 turnedBy = EulerAngles(Normalized(defaultRotation)) - EulerAngles(Normalized(oriRotation));
    return {Object().LocalPosition() + (defaultPosition - oriPosition), Euler(Object().LocalEuler() + turnedBy),
            Object().LocalScale() + (defaultScale - oriScale)};
}

void GenericTween::Launch(const Transform& goal, bool departure) {
    targPos = goal.position;
    targRot = goal.rotation;
    targScale = goal.scale;

    // A channel that moves early on the way out moves late on the way back.
    const auto share = [departure](float delayShare, float timeShare) {
        // With a delay share of 0.2 and a time share of 0.5, the channel waits 0.2 of the time
        // going out and 1 - 0.2 - 0.5 = 0.3 coming back.
        return departure ? delayShare : 1 - delayShare - timeShare;
    };
    positionDelay = share(positionDelayPerc, positionTimePerc);
    rotationDelay = share(rotationDelayPerc, rotationTimePerc);
    scaleDelay = share(scaleDelayPerc, scaleTimePerc);

    const float time = defaultTime;
    // Asked for as a departure in both directions, because the shares above already do the
    // mirroring.
    actualDelay = GetDelay(true, time, defaultDelay);
    turning = StartRoutine(Rotate(actualDelay + rotationDelay * time, rotationTimePerc * time));
    turnEndsAt = Time::Now() + actualDelay + (rotationDelay + rotationTimePerc) * time;
    Tween::MoveLocal(Object(), targPos, positionTimePerc * time)
        .Delay(actualDelay + positionDelay * time)
        .Ease(defaultEase);
    Tween::Scale(Object(), targScale, scaleTimePerc * time).Delay(actualDelay + scaleDelay * time).Ease(defaultEase);
    PlaySound(departure, audioIgnoreDelay ? audioDelay : actualDelay);
}

template <class V>
Routine GenericTween::Glide(V Transform::*channel, V goal, float delay, float time) {
    co_await WaitSeconds(delay);
    // Read after the wait, so the glide starts from wherever the channel is by then.
    const V start = Object().Local().*channel;
    float progress = 0;
    while (true) {
        // With a time of 0 the goal is reached at once and nothing is divided by zero.
        progress = time > 0 ? progress + Time::Delta() / time : 1;
        // The whole pose is read afresh each frame, so what the other channels have done meanwhile
        // is written back unchanged.
        Transform pose = Object().Local();
        pose.*channel = Blend(start, goal, progress);
        Object().SetLocal(pose);
        if (progress >= 1) co_return;
        co_await NextFrame();
    }
}

Routine GenericTween::Translate(float delay, float time) {
    return Glide(&Transform::position, targPos, delay, time);
}
Routine GenericTween::Rotate(float delay, float time) {
    return Glide(&Transform::rotation, targRot, delay, time);
}
Routine GenericTween::Scale(float delay, float time) {
    return Glide(&Transform::scale, targScale, delay, time);
}

}  // namespace game
