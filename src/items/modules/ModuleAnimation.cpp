/*
 * Starts an animator's clip and remembers the state it reached, so that the pose can be shown
 * again. Play arms the callback and fires the trigger; OnAnimationMidWay then stores state and
 * time and calls back. LoadSave merely keeps the saved entry, and OnEnable and OnStart put it on
 * the animator.
 */
#include "items/modules/ModuleAnimation.h"

#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "foundation/relays/AnimationObject.h"

namespace game {

REGISTER_COMPONENT(ModuleAnimation);

void ModuleAnimation::Describe(Type<ModuleAnimation>& type) {
    type.Base<PrimaryModule>()
        .Field("ResetOnTileEnter", &ModuleAnimation::ResetOnTileEnter)
        .Field("animator", &ModuleAnimation::animator, Check::Required)
        .Field("animationObject", &ModuleAnimation::animationObject)
        .Field("PingPong", &ModuleAnimation::PingPong)
        .Field("doSaveOnAnimationEnd", &ModuleAnimation::doSaveOnAnimationEnd);
}

void ModuleAnimation::OnLoaded() {
    PrimaryModule::OnLoaded();
    if (!animator) animator = Object().GetInChildren<Animator>(Inactive::Include);
    if (!animator) return;
    if (!animationObject) animationObject = &animator->Object().GetOrAdd<AnimationObject>();
    // The first module to load claims a shared relay; Play hands it over later.
    if (!animationObject->moduleAnimation) animationObject->moduleAnimation = this;
}

void ModuleAnimation::OnEnable() {
    // An animator forgets its parameters while it is switched off.
    animator->SetBool("pingPong", PingPong);
    ShowSavedState();
}

void ModuleAnimation::OnStart() {
    animator->SetBool("pingPong", PingPong);
    if (!std::exchange(setSaveState, false)) return;
    // Showing the saved pose may set off the clip's event again. With this off, OnAnimationMidWay
    // returns before it saves or calls back, until Play turns it on.
    doSaveOnAnimationEnd = false;
    ShowSavedState();
}

void ModuleAnimation::ShowSavedState() {
    if (ResetOnTileEnter) {
        // The reset wins over a saved pose, which is then not shown.
        animator->Play(0);
    } else if (saveAniData && saveAniData->stateHash != 0) {
        animator->Play(saveAniData->stateHash, saveAniData->time);
    }
    animator->SetSpeed(1);
}

void ModuleAnimation::Play(Action onComplete) {
    if (!IsValid()) return;
    MarkPlaying();
    activeCallback = std::move(onComplete);
    doSaveOnAnimationEnd = true;
    // Modules of several states may share one animator: its events go to the one that started the clip.
    if (animationObject) animationObject->moduleAnimation = this;
    animator->SetTrigger("mainTrigger");
}

void ModuleAnimation::OnAnimationMidWay() {
    MarkStopped();
    if (!doSaveOnAnimationEnd) return;
    SaveModuleAnimation& saved = SavedState();
    saved.on = true;
    saved.stateHash = animator->StateHash();
    // With PingPong an event at 0.5 still stores 1.
    saved.time = PingPong ? 1 : animator->NormalizedTime();
    // The copy keeps the function alive if it calls Play and so replaces activeCallback.
    if (const Action done = activeCallback) done();
}

void ModuleAnimation::ResetModule() {
    MarkStopped();
    // State and time stay stored; just the flag is cleared.
    SavedState().on = false;
}

SaveModuleAnimation& ModuleAnimation::SavedState() {
    if (!saveAniData) saveAniData = SaveManager::Instance()->GetAnimation(ItemRecord(), moduleId);
    return *saveAniData;
}

void ModuleAnimation::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.aniModuleIds, record.aniModules.size(), index)) return;
    saveAniData = record.aniModules[index];
    setSaveState = true;
}

}  // namespace game
