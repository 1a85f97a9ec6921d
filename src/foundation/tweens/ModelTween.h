#pragma once

#include "engine/tween/Ease.h"
#include "foundation/Prelude.h"

namespace game {

/// Plays its own object from a default pose to a target pose and back. GenericTween is the one that moves anything.
///
/// What scene data leaves out is derived: the origin is where the object stands, the default pose is the origin, and
/// the target is the default pose shifted by `move` and turned by `turn`.
class ModelTween : public Component {
public:
    static void Describe(Type<ModelTween>& type);
    void OnLoaded() override;
    void OnCreate() override { transf = &Object(); }

    /// These record the object's present pose.
    virtual void SetDefault() {}
    virtual void SetOrigin() {}
    virtual void SetTarget() {}
    void SetOrigin(Vec3 position, Quat rotation, Vec3 scale);

    /// These snap to a pose.
    virtual void ShowDefault() { Snap(0); }
    virtual void ShowOrigin() { Snap(0); }
    virtual void ShowTarget() { Snap(1); }
    virtual void ShowTarget(float percent) { Snap(percent); }

    /// These restore a saved pose, which then holds over the start pose.
    void SetCurrent(Vec3 position);
    void SetCurrent(Vec3 position, Quat rotation);
    void SetCurrent(Vec3 position, Quat rotation, Vec3 scale);

    virtual void TeasePlay(bool /*reset*/) {}
    virtual void TeasePlayback(bool /*reset*/) {}

    /// Every play leaves its time, delay and ease as the defaults of the next.
    virtual void Play(bool departure, float time, Action callback, float delay, Ease ease, float percent);
    void Play(Action callback = {}) { Play(defaultTime, std::move(callback)); }
    void Play(float time, float delay) { Play(time, {}, delay); }
    void Play(float time, Action callback = {}) { Play(time, std::move(callback), defaultDelay); }
    void Play(float time, Action callback, float delay) { Play(time, std::move(callback), delay, defaultEase); }
    void Play(float time, Action callback, float delay, Ease ease) {
        Play(true, time, std::move(callback), delay, ease, 1);
    }
    void Playback(Action callback = {}) { Playback(defaultTime, std::move(callback)); }
    void Playback(float time, float delay) { Playback(time, {}, delay); }
    void Playback(float time, Action callback = {}) { Playback(time, std::move(callback), defaultDelay); }
    void Playback(float time, Action callback, float delay) { Playback(time, std::move(callback), delay, defaultEase); }
    void Playback(float time, Action callback, float delay, Ease ease) {
        Play(false, time, std::move(callback), delay, ease, 1);
    }

    virtual void UpdateTween(float /*value*/) {}
    virtual void TweenComplete();

    /// The delay within a group of tweens, which runs back in mirrored order.
    float GetDelay(bool departure, float time, float delay);
    void PlayAudio();
    void PlaybackAudio();

    Ref<SceneObject> transf;
    Vec3 oriPosition{0};
    Vec3 oriScale{0};
    Vec3 defaultPosition{0};
    Vec3 defaultScale{0};
    Vec3 targetPosition{0};
    Vec3 targetScale{0};
    Quat oriRotation{0, 0, 0, 0};
    Quat defaultRotation{0, 0, 0, 0};
    Quat targetRotation{0, 0, 0, 0};
    Action callbackComplete;
    bool currentIsSet = false;
    std::string AudioEventPlay;
    std::string AudioEventPlayback;
    float defaultTime = 1;
    float defaultDelay = 0;
    /// Latched by the first play while it is 0.
    float tweenGroupTime = 0;
    Ease defaultEase = Ease::InOutQuad;
    bool hasActiveCallback = true;

protected:
    void RememberPlay(float time, Action callback, float delay, Ease ease);
    /// A departure without a sound of its own borrows the return's.
    void PlaySound(bool departure, float delay);

private:
    template <class V>
    static void DescribePose(Type<ModelTween>& type, const char* name, V ModelTween::*part);
    template <class V>
    void Derive(V& part, const V& derived);
    void Snap(float value);

    /// In the parent's space.
    Vec3 move{0};
    /// About the object's own axes.
    Quat turn{1, 0, 0, 0};
    /// The parts of poses that scene data has given; only kept until they are derived.
    std::vector<const void*> _givenParts;
};

/// Two lists of tweens, for scene data to group them.
class TweenCollection : public Component {
public:
    static void Describe(Type<TweenCollection>& type);

    std::vector<Ref<ModelTween>> tweensPlay;
    std::vector<Ref<ModelTween>> tweensPlayback;
};

/// A tween with a time.
struct TweenTime {
    static void Describe(Type<TweenTime>& type);

    Ref<ModelTween> tween;
    float time = 0;
};

}  // namespace game
