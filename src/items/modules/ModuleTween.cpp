/*
 * Runs two lists of model tweens, one towards the target poses and one back, and records the
 * resulting poses in the save. `IsAnimationOn` says which end the item is at and `IsPlaying`
 * blocks a new start, so TweenPlay works only from off and TweenPlayback only from on. Each tween
 * reports to AfterPlay or AfterPlayback; the last one completes the run, which may then reverse,
 * repeat, save or call back. ResetModule cuts a run short, and the `run` number keeps its late
 * completions from having any effect.
 */
#include "items/modules/ModuleTween.h"

#include "core/save/SaveManager.h"
#include "engine/tween/Tween.h"
#include "foundation/helpers/ExtVector.h"
#include "foundation/tweens/ModelTween.h"

namespace game {

namespace {

using ExtQuaternion::Deserialize;
using ExtQuaternion::Serialize;
using ExtVector3::Deserialize;
using ExtVector3::Serialize;

/// A tween on an inactive object would never report back, so it jumps to its goal.
void Run(ModelTween& tween, bool forward, const Action& onComplete) {
    // On an inactive object `onComplete` is called before Run returns, so a whole run can finish
    // inside the loop that starts it.
    if (tween.Object().IsActive()) return forward ? tween.Play(onComplete) : tween.Playback(onComplete);
    forward ? tween.ShowTarget() : tween.ShowDefault();
    tween.currentIsSet = true;
    onComplete();
}

}  // namespace

REGISTER_COMPONENT(ModuleTween);

void ModuleTween::Describe(Type<ModuleTween>& type) {
    type.Base<PrimaryModule>()
        .Field("tweensPlay", &ModuleTween::tweensPlay)
        .Field("tweensPlayback", &ModuleTween::tweensPlayback)
        .Field("repeat", &ModuleTween::repeat)
        .Field("reverse", &ModuleTween::reverse)
        .Field("startWithPlayback", &ModuleTween::startWithPlayback)
        .Field("timeBetweenRepeatsMin", &ModuleTween::timeBetweenRepeatsMin)
        .Field("timeBetweenRepeatsMax", &ModuleTween::timeBetweenRepeatsMax)
        .Field("resetOnTileChange", &ModuleTween::resetOnTileChange)
        .Method("CancelPlay", &ModuleTween::CancelPlay)
        .Method("ToggleTween", [](ModuleTween& module) { module.ToggleTween(); });
}

void ModuleTween::OnStart() {
    // Starting in the on state makes playback the first possible move. Saved data takes precedence
    // over this setting.
    if (startWithPlayback && !saveTweenData) IsAnimationOn = true;
}

bool ModuleTween::ToggleTween(bool toggle, bool back, Action onComplete) {
    if (IsPlaying) return false;
    activeCallback = nullptr;
    // With `toggle` the direction is the opposite of the current state; `back` is read only
    // without it.
    const bool forward = toggle ? !IsAnimationOn : !back;
    forward ? TweenPlay(std::move(onComplete)) : TweenPlayback(std::move(onComplete));
    return forward;
}

void ModuleTween::Begin(Action onComplete) {
    // A loop never rests, and would keep the game from ever being saved.
    MarkPlaying(/*holdsBackSaves=*/!repeat);
    IsPlaying = true;
    activeCallback = std::move(onComplete);
    playCount = playbackCount = 0;
}

// The step remembers the number of the run it was made in. If that was 4 and ResetModule has since
// raised it to 5, the step does nothing.
Action ModuleTween::ForThisRun(Action step) {
    return WhileAlive([this, step = std::move(step), startedIn = run] {
        if (run == startedIn) step();
    });
}

void ModuleTween::TweenPlay(Action onComplete) {
    if (IsAnimationOn || IsPlaying || !IsValid()) return;
    Begin(std::move(onComplete));
    // With no tweens nobody would report back, so the completion is called by hand; a count of 1
    // against a size of 0 finishes the run at once.
    if (tweensPlay.empty()) return AfterPlay();
    for (const auto& tween : tweensPlay) Run(*tween, true, ForThisRun([this] { AfterPlay(); }));
}

void ModuleTween::TweenPlayback(Action onComplete) {
    if (!IsAnimationOn || IsPlaying || !IsValid()) return;
    Begin(std::move(onComplete));
    // With nothing to play back, the item has not moved, so it stays in the on state.
    if (tweensPlayback.empty()) return AfterPlayback(/*leaveAnimationOn=*/true);
    for (const auto& tween : tweensPlayback) Run(*tween, false, ForThisRun([this] { AfterPlayback(false); }));
}

// The state turns on with the first tween to finish, but with three tweens the run completes only
// at the third report. `IsPlaying` keeps new starts out until then.
void ModuleTween::AfterPlay() {
    IsAnimationOn = true;
    if (++playCount >= std::ssize(tweensPlay)) PlayComplete();
}

void ModuleTween::AfterPlayback(bool leaveAnimationOn) {
    if (!leaveAnimationOn) IsAnimationOn = false;
    if (++playbackCount >= std::ssize(tweensPlayback)) PlaybackComplete();
}

void ModuleTween::PlayComplete() {
    // This must be cleared before TweenPlayback below, which refuses to start while a run is
    // playing.
    IsPlaying = false;
    MarkStopped();
    // A copy is taken because starting another run replaces `activeCallback`.
    const Action done = activeCallback;
    if (!repeat && !reverse) SetSave(true, /*forceSave=*/false);
    if (!repeat && done) done();
    if (reverse) {
        TweenPlayback(done);
    } else if (repeat) {
        Repeat(/*reset=*/true);
    }
}

void ModuleTween::PlaybackComplete() {
    IsPlaying = false;
    MarkStopped();
    if (repeat && reverse) return Repeat(/*reset=*/false);
    // Both lists are recorded, whichever state the playback ended in, and the save is written
    // before the callback runs.
    SetSave(IsAnimationOn, /*forceSave=*/true);
    if (const Action done = activeCallback) done();
}

// After a forward-only run the state is still on and TweenPlay would refuse, so `reset` puts the
// parts back and turns it off first. After a reversed run the playback has done that already. A
// ResetModule during the pause drops the delayed call.
void ModuleTween::Repeat(bool reset) {
    Tween::DelayedCall(Random::Range(timeBetweenRepeatsMin, timeBetweenRepeatsMax), ForThisRun([this, reset] {
                           if (reset) ResetTweens();
                           TweenPlay(activeCallback);
                       }));
}

void ModuleTween::ResetModule() {
    // Raising the number first makes any completion that arrives from here on belong to an old
    // run. The callback of the cut run is not called.
    ++run;
    IsPlaying = false;
    MarkStopped();
    Tween::Cancel(Object());
    for (const auto* tweens : {&tweensPlay, &tweensPlayback}) {
        for (const auto& tween : *tweens) Tween::Cancel(tween->Object());
    }
    ResetTweens();
}

void ModuleTween::ResetTweens() {
    IsAnimationOn = false;
    for (const auto& tween : tweensPlay) tween->ShowOrigin();
    for (const auto& tween : tweensPlayback) tween->ShowOrigin();
    // Saving reads the objects' present poses, so it has to follow the moves to the origin.
    SetSave(false, /*forceSave=*/true);
}

bool ModuleTween::Tease(bool reset) {
    if (IsPlaying) return false;
    for (const auto& tween : IsAnimationOn ? tweensPlayback : tweensPlay) {
        IsAnimationOn ? tween->TeasePlayback(reset) : tween->TeasePlay(reset);
    }
    return true;
}

// Indices can come from a save, so one outside the list gives null and callers skip it.
Ref<ModelTween> ModuleTween::TweenAt(int index, bool playOrPlayback) const {
    const auto& tweens = playOrPlayback ? tweensPlay : tweensPlayback;
    return index >= 0 && index < std::ssize(tweens) ? tweens[index] : nullptr;
}

// A tween that stands in both lists gets a single record. SetSave adds the play list first, so
// that record carries the play index. `saveTweenData` must be set before the call.
void ModuleTween::AddTweenObject(int index, bool playOrPlayback) {
    for (const auto& known : saveTweenData->tweenObjects) {
        if (TweenAt(known->index, known->playOrPlayback) == TweenAt(index, playOrPlayback)) return;
    }
    const auto added = saveTweenData->tweenObjects.emplace_back(std::make_shared<SaveModuleTweenObject>());
    added->index = index;
    added->playOrPlayback = playOrPlayback;
}

void ModuleTween::SetSave(bool isOn, bool forceSave) {
    const int count = static_cast<int>(tweensPlay.size() + tweensPlayback.size());
    // The count is of list slots, not of records: two play and two playback tweens that share one
    // give 4 here but three records. When it differs from the saved count, the old records are
    // dropped and rebuilt.
    if (!saveTweenData || saveTweenData->genericTweenCount != count) {
        saveTweenData = SaveManager::Instance()->GetTween(ItemRecord(), moduleId);
        saveTweenData->tweenObjects.clear();
        saveTweenData->genericTweenCount = count;
        for (int i = 0; i < std::ssize(tweensPlay); ++i) AddTweenObject(i, true);
        for (int i = 0; i < std::ssize(tweensPlayback); ++i) AddTweenObject(i, false);
    }

    saveTweenData->on = isOn;
    for (const auto& saved : saveTweenData->tweenObjects) {
        const auto tween = saved ? TweenAt(saved->index, saved->playOrPlayback) : nullptr;
        // Without `forceSave` only the records of the list matching `isOn` are refreshed; the
        // others keep their earlier poses.
        if (!tween || (saved->playOrPlayback != isOn && !forceSave)) continue;
        const Transform& pose = tween->Object().Local();
        saved->isSaved = true;
        saved->currentPosition = Serialize(pose.position);
        saved->currentRotation = Serialize(pose.rotation);
        saved->currentScale = Serialize(pose.scale);
        saved->originPosition = Serialize(tween->oriPosition);
        saved->originRotation = Serialize(tween->oriRotation);
        saved->originScale = Serialize(tween->oriScale);
    }
}

void ModuleTween::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.tweenModuleIds, record.tweenModules.size(), index)) return;
    // The module keeps the loaded record itself, so a later SetSave writes into it as long as the
    // slot count still matches.
    saveTweenData = record.tweenModules[index];
    if (!saveTweenData) return WarnOfBadSave();
    IsAnimationOn = saveTweenData->on;
    for (const auto& saved : saveTweenData->tweenObjects) {
        const auto tween = saved ? TweenAt(saved->index, saved->playOrPlayback) : nullptr;
        if (!tween) {
            // A record that fits no tween is skipped with a warning, and the remaining ones are
            // still restored. Records never marked as saved leave their tween alone.
            WarnOfBadSave();
        } else if (saved->isSaved) {
            tween->SetCurrent(Deserialize(saved->currentPosition), Deserialize(saved->currentRotation),
                              Deserialize(saved->currentScale));
            tween->SetOrigin(Deserialize(saved->originPosition), Deserialize(saved->originRotation),
                             Deserialize(saved->originScale));
        }
    }
}

}  // namespace game
