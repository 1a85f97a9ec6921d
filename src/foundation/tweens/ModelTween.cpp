/*
 * Holds the poses, timing, sounds and callback that tweens share, and works out the poses that
 * scene data leaves out. The property setters note which parts were given, and OnLoaded() derives
 * the rest. Play() then stores its settings, runs a value through UpdateTween(), sees to the sound
 * and ends in TweenComplete(). UpdateTween() is empty here, so movement is up to the derived
 * class.
 */
#include "foundation/tweens/ModelTween.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/Lists.h"

namespace game {

REGISTER_COMPONENT(ModelTween);
REGISTER_COMPONENT(TweenCollection);

template <class V>
void ModelTween::DescribePose(Type<ModelTween>& type, const char* name, V ModelTween::*part) {
    type.Property(
        name, [part](ModelTween& self) { return self.*part; },
        [part](ModelTween& self, const V& value) {
            self.*part = value;
            // Noting the field's address lets a given value count as given even if it equals the
            // initial one. Once the object is created, a set is a plain change and is not noted.
            if (!self.IsCreated()) self._givenParts.push_back(&(self.*part));
        });
}

void ModelTween::Describe(Type<ModelTween>& type) {
    type.Base<Component>();
    DescribePose(type, "oriPosition", &ModelTween::oriPosition);
    DescribePose(type, "oriScale", &ModelTween::oriScale);
    DescribePose(type, "defaultPosition", &ModelTween::defaultPosition);
    DescribePose(type, "defaultScale", &ModelTween::defaultScale);
    DescribePose(type, "targetPosition", &ModelTween::targetPosition);
    DescribePose(type, "targetScale", &ModelTween::targetScale);
    DescribePose(type, "oriRotation", &ModelTween::oriRotation);
    DescribePose(type, "defaultRotation", &ModelTween::defaultRotation);
    DescribePose(type, "targetRotation", &ModelTween::targetRotation);
    type.Field("move", &ModelTween::move)
        .Field("turn", &ModelTween::turn)
        .Field("AudioEventPlay", &ModelTween::AudioEventPlay, Check::AudioEvent)
        .Field("AudioEventPlayback", &ModelTween::AudioEventPlayback, Check::AudioEvent)
        .Field("defaultTime", &ModelTween::defaultTime)
        .Field("defaultDelay", &ModelTween::defaultDelay)
        .Field("tweenGroupTime", &ModelTween::tweenGroupTime)
        .Field("defaultEase", &ModelTween::defaultEase)
        .Field("hasActiveCallback", &ModelTween::hasActiveCallback)
        .Method("Play", [](ModelTween& self) { self.Play(); })
        .Method("Play", [](ModelTween& self, float time) { self.Play(time); })
        .Method("Playback", [](ModelTween& self) { self.Playback(); })
        .Method("Playback", [](ModelTween& self, float time) { self.Playback(time); })
        .Method("ShowOrigin", &ModelTween::ShowOrigin)
        .Method("ShowDefault", &ModelTween::ShowDefault)
        .Method("ShowTarget", [](ModelTween& self) { self.ShowTarget(); })
        .Method("ShowTarget", [](ModelTween& self, float percent) { self.ShowTarget(percent); });
}

template <class V>
void ModelTween::Derive(V& part, const V& derived) {
    if (!Contains(_givenParts, static_cast<const void*>(&part))) part = derived;
}

void ModelTween::OnLoaded() {
    // Each pose builds on the one before, so the order must stay origin, default, target. With
    // nothing given, an object at x 1 and a move of x 2 get origin 1, default 1 and target 3; a
    // given default of 5 makes the target 7.
    Derive(oriPosition, Object().LocalPosition());
    Derive(oriRotation, Object().LocalRotation());
    Derive(oriScale, Object().LocalScale());
    Derive(defaultPosition, oriPosition);
    Derive(defaultRotation, oriRotation);
    Derive(defaultScale, oriScale);
    Derive(targetPosition, defaultPosition + move);
    Derive(targetRotation, defaultRotation * turn);
    Derive(targetScale, defaultScale);
    _givenParts.clear();
}

void ModelTween::SetOrigin(Vec3 position, Quat rotation, Vec3 scale) {
    oriPosition = position;
    oriRotation = rotation;
    oriScale = scale;
}

void ModelTween::SetCurrent(Vec3 position) {
    // GenericTween::OnStart() checks this flag before it applies its start pose. The longer
    // overloads come through here, so they set it too.
    currentIsSet = true;
    transf = &Object();
    Object().SetLocalPosition(position);
}

void ModelTween::SetCurrent(Vec3 position, Quat rotation) {
    SetCurrent(position);
    Object().SetLocalRotation(rotation);
}

void ModelTween::SetCurrent(Vec3 position, Quat rotation, Vec3 scale) {
    SetCurrent(position, rotation);
    Object().SetLocalScale(scale);
}

void ModelTween::Snap(float value) {
    // Whatever is running is stopped first, or its next update would write over the snapped value.
    Tween::Cancel(Object());
    StopAllRoutines();
    UpdateTween(value);
}

void ModelTween::Play(bool departure, float time, Action callback, float delay, Ease ease, float /*percent*/) {
    RememberPlay(time, std::move(callback), delay, ease);
    // A departure counts from 0 to 1 and a return from 1 to 0. The percent has no effect in this
    // version of Play().
    const float from = departure ? 0.0f : 1.0f;
    Tween::Value(Object(), from, 1 - from, time, Bind(this, &ModelTween::UpdateTween))
        .Delay(GetDelay(departure, time, delay))
        .Ease(ease)
        .OnComplete(Bind(this, &ModelTween::TweenComplete));
    PlaySound(departure, delay);
}

void ModelTween::RememberPlay(float time, Action callback, float delay, Ease ease) {
    // An empty callback replaces the earlier one as well, so a play without a callback does not
    // call that of the play before.
    callbackComplete = std::move(callback);
    defaultTime = time;
    defaultDelay = delay;
    defaultEase = ease;
}

float ModelTween::GetDelay(bool departure, float time, float delay) {
    // The first call fixes the group time at its own time plus delay, so a tween that should
    // mirror within a longer group needs tweenGroupTime set beforehand.
    if (tweenGroupTime == 0) tweenGroupTime = time + delay;
    if (departure) return delay;
    // In a group of 2 seconds, a tween with time 0.5 and delay 0.3 ends at 0.8 on the way out, so
    // it waits 2 - 0.5 - 0.3 = 1.2 on the way back. The result is rounded to hundredths.
    return static_cast<float>(RoundToInt((tweenGroupTime - time - delay) * 100)) / 100;
}

void ModelTween::PlaySound(bool departure, float delay) {
    const bool hasOwnSound = departure && !AudioEventPlay.empty();
    // The borrowing goes one way only: with just AudioEventPlay set, a return is silent.
    if (!hasOwnSound && AudioEventPlayback.empty()) return;
    const Action play = Bind(this, hasOwnSound ? &ModelTween::PlayAudio : &ModelTween::PlaybackAudio);
    if (delay > 0) {
        Tween::DelayedCall(Object(), delay, play);
    } else {
        play();
    }
}

void ModelTween::PlayAudio() {
    AudioManager::Instance()->PlayOneshot(AudioEventPlay);
}

void ModelTween::PlaybackAudio() {
    AudioManager::Instance()->PlayOneshot(AudioEventPlayback);
}

void ModelTween::TweenComplete() {
    // A copy, because the callback may start the next play.
    const Action callback = callbackComplete;
    // The flag is read on completion, so clearing it during a play still holds the callback back.
    if (hasActiveCallback && callback) callback();
}

void TweenCollection::Describe(Type<TweenCollection>& type) {
    type.Base<Component>()
        .Field("tweensPlay", &TweenCollection::tweensPlay)
        .Field("tweensPlayback", &TweenCollection::tweensPlayback);
}

// This is a plain value and not a component, so it has no base to describe and is not registered
// above.
void TweenTime::Describe(Type<TweenTime>& type) {
    type.Field("tween", &TweenTime::tween).Field("time", &TweenTime::time);
}

}  // namespace game
