#pragma once

#include "items/modules/PrimaryModule.h"

namespace game {

class ModelTween;
struct SaveModuleTween;

/// Moves parts of an item to their target poses and back, and keeps their poses in the save.
class ModuleTween : public PrimaryModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Tween;
    static void Describe(Type<ModuleTween>& type);

    void OnStart() override;

    void LoadSave(SaveDataItem& record, int index) override;
    void ResetModule() override;
    using Module::ForcePlay;
    void ForcePlay() override { TweenPlay(); }
    void ForcePlayback() override { TweenPlayback(); }

    /// True when it played forward. Ignored while playing.
    bool ToggleTween(bool toggle = true, bool back = false, Action onComplete = {});
    void TweenPlay(Action onComplete = {});
    void TweenPlayback(Action onComplete = {});
    void ResetTweens();
    void CancelPlay() { ResetModule(); }
    bool Tease(bool reset);
    /// Records the poses of the play tweens (`isOn`), of the others, or with `forceSave` of all.
    void SetSave(bool isOn, bool forceSave);

    std::vector<Ref<ModelTween>> tweensPlay;
    std::vector<Ref<ModelTween>> tweensPlayback;
    bool repeat = false;
    /// Plays back as soon as it has played.
    bool reverse = false;
    bool startWithPlayback = false;
    float timeBetweenRepeatsMin = 1;
    float timeBetweenRepeatsMax = 1;
    bool resetOnTileChange = false;
    bool IsAnimationOn = false;
    bool IsPlaying = false;

private:
    void Begin(Action onComplete);
    /// A completion that is dropped when the run it belongs to has been cut short.
    Action ForThisRun(Action step);
    void AfterPlay();
    void AfterPlayback(bool leaveAnimationOn);
    void PlayComplete();
    void PlaybackComplete();
    void Repeat(bool reset);
    void AddTweenObject(int index, bool playOrPlayback);
    Ref<ModelTween> TweenAt(int index, bool playOrPlayback) const;

    std::shared_ptr<SaveModuleTween> saveTweenData;
    int playCount = 0;
    int playbackCount = 0;
    int run = 0;
};

}  // namespace game
