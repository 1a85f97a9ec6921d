#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class OrganCutsceneManager;

/// One of the organ's miniature cutscenes: the iris opens on a small model of the target, the camera glides in, the
/// clip shows the capsule arriving, and the iris shuts again. Its first child is that model.
class OrganCutscene : public Component {
public:
    /// A clip that never reports its end is given up after this long.
    static constexpr float kClipTimeout = 20;

    static void Describe(Type<OrganCutscene>& type);

    void OnCreate() override;

    /// Stops a run of this cutscene that is still going and plays it anew; `callback` runs near the end.
    void Play(Action callback);
    /// The clip's last event.
    void AnimationEndCallback();
    void ResetCutscene();
    bool IsPlaying() const { return _routine.IsRunning(); }

    /// Sets the model's props from the save.
    virtual void InitializeCutsceneTile() {}
    virtual void PlayAnimation();

    Ref<OrganCutsceneManager> CutsceneManager;
    Ref<engine::Animator> CutsceneAnimator;
    /// The camera's local pose: Euler degrees, and where its glide starts and ends.
    Vec3 CameraRotation{};
    Vec3 CameraStartPostion{};
    Vec3 CameraEndPosition{};
    float TileStartScale = 1;
    float TileEndScale = 4.5f;
    float DelayBeforeStart = 1;
    bool receivedEndAnimationTrigger = false;

protected:
    /// The hash of "Play", computed once.
    static const int PlayTrigger;

    /// Fires the first trigger with a filled capsule, the second with an empty one.
    void FireByCapsule(const char* filled, const char* empty);

    Ref<SceneObject> _cutsceneTile;

private:
    Routine PlayRoutine(Action callback);

    RoutineId _routine;
};

}  // namespace game
