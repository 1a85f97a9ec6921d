#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Fader;
class LooneyTunesFader;

/// The organ's first cutscene player, which knew one cutscene. Scene data may still start it; it leaves the save and
/// the player's controls alone.
class OrganTubeCutscenes : public Component {
public:
    enum class CutsceneType { BREAK_STATUE = 0 };

    /// An object and the animator that plays it.
    struct Cutscene {
        static void Describe(Type<Cutscene>& type);

        Ref<SceneObject> object;
        Ref<engine::Animator> animator;
    };

    static void Describe(Type<OrganTubeCutscenes>& type);

    void OnCreate() override { ResetCutscene(); }

    void Play();
    /// Throws for any type but `BREAK_STATUE`.
    Cutscene& GetCutscene(CutsceneType type);
    void AnimationEndCallback() { receivedEndAnimationTrigger = true; }
    void ResetCutscene();

    Ref<engine::Animator> launchTube;
    Ref<Fader> overlay;
    Ref<LooneyTunesFader> looneyTunes;
    Ref<SceneObject> camera;
    Ref<SceneObject> sharedEnvironment;
    Cutscene breakStatueCutscene;
    Cutscene lastCutscene;
    bool receivedEndAnimationTrigger = false;
    float delayBeforeStart = 0;

private:
    Routine PlayRoutine();

    RoutineId _routine;
};

}  // namespace game
