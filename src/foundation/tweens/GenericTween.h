#pragma once

#include "foundation/tweens/ModelTween.h"

namespace game {

/// Moves, turns and scales its object between poses, each channel in its own share of the time, or in steps.
class GenericTween : public ModelTween {
public:
    static constexpr float teasePercent = 0.2f;

    static void Describe(Type<GenericTween>& type);
    void OnStart() override;

    using ModelTween::Play;
    using ModelTween::SetOrigin;
    void SetDefault() override;
    void SetOrigin() override;
    void SetTarget() override;
    /// Snaps stop the rotation only; a move or a scaling under way goes on to its goal.
    void ShowDefault() override;
    void ShowOrigin() override;
    void ShowTarget() override;
    void ShowTarget(float percent) override;

    /// Does nothing on an inactive object, not even call back.
    void Play(bool departure, float time, Action callback, float delay, Ease ease, float percent) override;
    void TweenComplete() override;
    /// A departure that goes only part of the way.
    void PlayPart(float percent);

    /// Each waits, then goes linearly from the present value to the goal of the current play.
    Routine Translate(float delay, float time);
    Routine Rotate(float delay, float time);
    Routine Scale(float delay, float time);

    float positionTimePerc = 1;
    float positionDelayPerc = 0;
    float rotationTimePerc = 1;
    float rotationDelayPerc = 0;
    float scaleTimePerc = 1;
    float scaleDelayPerc = 0;
    float audioDelay = 0;
    bool startOnOrigin = true;
    /// Leaves the start pose to another tween on the same object.
    bool isSecondary = false;
    bool audioIgnoreDelay = false;
    /// Each play, in either direction, adds a step.
    bool isAdditive = false;
    bool hasLimit = false;
    bool isPushAndBack = false;
    int stepsToLimit = 3;

    Vec3 targPos{0};
    Quat targRot{1, 0, 0, 0};
    Vec3 targScale{1};
    float positionDelay = 0;
    float scaleDelay = 0;
    float rotationDelay = 0;
    float actualDelay = 0;
    int currentStepIfLimited = 0;
    bool limitIsReached = false;
    bool oriIsSet = false;

private:
    Transform OriginPose() const { return {oriPosition, oriRotation, oriScale}; }
    Transform DefaultPose() const { return {defaultPosition, defaultRotation, defaultScale}; }
    Transform TargetPose() const { return {targetPosition, targetRotation, targetScale}; }
    void ShowPose(const Transform& pose);
    Transform NextStep();
    void Launch(const Transform& goal, bool departure);
    template <class V>
    Routine Glide(V Transform::*channel, V goal, float delay, float time);

    RoutineId turning;
    double turnEndsAt = 0;
};

}  // namespace game
