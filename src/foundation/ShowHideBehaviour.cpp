/*
 * Runs the life of a show or hide: flags, subclass hooks, events and a scale tween on the target.
 * Show and Hide start a phase; ShowComplete and HideComplete end it, called either by the tween or
 * at once when no tween is wanted. Init must come before the target is used, so Show and SetTarget
 * call it themselves. Subclasses replace the tweens but still have to finish through the two
 * completion methods.
 */
#include "foundation/ShowHideBehaviour.h"

#include "engine/tween/Tween.h"
#include "foundation/Constants.h"

namespace game {

REGISTER_COMPONENT(ShowHideBehaviour);

void ShowHideBehaviour::Describe(Type<ShowHideBehaviour>& type) {
    // The lambdas each choose one overload, since the bare name Show or Hide would be ambiguous.
    type.Base<Component>()
        .Field("hiddenAtStart", &ShowHideBehaviour::hiddenAtStart)
        .Field("showTime", &ShowHideBehaviour::showTime)
        .Field("hideTime", &ShowHideBehaviour::hideTime)
        .Field("showEaseType", &ShowHideBehaviour::showEaseType)
        .Field("hideEaseType", &ShowHideBehaviour::hideEaseType)
        .Field("startValue", &ShowHideBehaviour::startValue)
        .Method("Show", [](ShowHideBehaviour& self) { self.Show(); })
        .Method("Show", [](ShowHideBehaviour& self, float delay) { self.Show(delay); })
        .Method("Hide", [](ShowHideBehaviour& self) { self.Hide(); })
        .Method("Hide", [](ShowHideBehaviour& self, float delay) { self.Hide(delay); })
        .Method("Cancel", &ShowHideBehaviour::Cancel);
}

void ShowHideBehaviour::Init() {
    if (_isInitiated) return;
    target = &Object();
    CaptureTransform();
    // Passing the component's own object skips the retargeting branch, so this does not call Init
    // again and only applies hiddenAtStart. The scale is already captured by then.
    SetTarget(target);
    Initiate();
    _isInitiated = true;
}

void ShowHideBehaviour::CaptureTransform() {
    transf = target;
    scale = transf->LocalScale();
}

void ShowHideBehaviour::SetTarget(Ref<SceneObject> object) {
    if (object != &Object()) {
        // Switching the object on would otherwise initiate it, and take the new target away again.
        Init();
        // The component's own object turns into a plain holder, active and at scale 1, even if
        // Init has just hidden it. The scale to grow to is then read from the new target.
        target = object;
        Object().SetLocalScale(QZ::Constants::Vector3one);
        Object().SetActive(true);
        CaptureTransform();
    }
    if (hiddenAtStart && target) target->SetActive(false);
}

void ShowHideBehaviour::Show(bool withTween, float delay) {
    // An object that begins inactive may not have been initiated yet, and the next steps need a
    // target.
    Init();
    isShowing = true;
    IsShowHideReady = false;
    target->SetActive(true);
    DelegateEvent(ShowHideEvent::OnShow);
    StartShow();
    if (withTween) {
        TweenShow(delay);
    } else {
        // Completes within this call, so listeners hear OnShow and OnShowEnd before Show returns.
        ShowComplete();
    }
}

void ShowHideBehaviour::ShowComplete() {
    IsShowHideReady = true;
    DelegateEvent(ShowHideEvent::OnShowEnd);
    EndShow();
}

void ShowHideBehaviour::Hide(bool withTween, float delay) {
    isShowing = false;
    IsShowHideReady = false;
    StartHide();
    DelegateEvent(ShowHideEvent::OnHideStart);
    if (withTween) {
        TweenHide(delay);
    } else {
        HideComplete();
    }
}

void ShowHideBehaviour::HideComplete() {
    // Taken first: whoever starts to wait from here on means the next hide.
    const auto waiting = std::exchange(_onceHidden, {});
    IsShowHideReady = true;
    if (target) target->SetActive(false);
    EndHide();
    DelegateEvent(ShowHideEvent::OnHide);
    // Runs last, when the target is off and the flags are settled, so a callback may start a new
    // show. A cancelled hide never gets here, and its callbacks wait for the next one that
    // completes.
    for (const Action& callback : waiting) callback();
}

void ShowHideBehaviour::OnceHidden(const Referable* owner, Action callback) {
    _onceHidden.push_back(owner->WhileAlive(std::move(callback)));
}

void ShowHideBehaviour::Cancel() {
    if (target) Tween::Cancel(*target);
}

void ShowHideBehaviour::TweenShow(float delay) {
    // Set before the delay begins, so the target waits at its hidden scale instead of flashing at
    // full size.
    transf->SetLocalScale(startValue);
    Tween::Scale(*target, scale, showTime)
        .Delay(delay)
        .Ease(showEaseType)
        .Unscaled()
        .OnComplete(Bind(this, &ShowHideBehaviour::ShowComplete));
}

void ShowHideBehaviour::TweenHide(float delay) {
    // Hide does not call Init, so there may be no target. HideComplete then does not run and
    // waiting callbacks stay queued.
    if (!target) return;
    Tween::Scale(*target, startValue, hideTime)
        .Delay(delay)
        .Ease(hideEaseType)
        .Unscaled()
        .OnComplete(Bind(this, &ShowHideBehaviour::HideComplete));
}

}  // namespace game
