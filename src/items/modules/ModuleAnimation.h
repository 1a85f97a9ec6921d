#pragma once

#include "items/modules/PrimaryModule.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AnimationObject;
struct SaveModuleAnimation;

/// Fires the "mainTrigger" of an animator. The clip reports back through an AnimationObject.
class ModuleAnimation : public PrimaryModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Animation;
    static void Describe(Type<ModuleAnimation>& type);

    /// Takes the item's animator unless told, and gives that object a relay when it has none.
    void OnLoaded() override;
    void OnStart() override;
    void OnEnable() override;

    void LoadSave(SaveDataItem& record, int index) override;
    void ResetModule() override;
    using Module::ForcePlay;
    void ForcePlay() override { Play(Action()); }
    using Module::Play;
    void Play(Action onComplete);
    void OnAnimationMidWay();

    bool ResetOnTileEnter = false;
    Ref<Animator> animator;
    Ref<AnimationObject> animationObject;
    bool PingPong = false;
    bool doSaveOnAnimationEnd = true;

private:
    SaveModuleAnimation& SavedState();
    void ShowSavedState();

    bool setSaveState = false;
    std::shared_ptr<SaveModuleAnimation> saveAniData;
};

}  // namespace game
