#pragma once

#include "engine/tween/Ease.h"
#include "foundation/Prelude.h"

namespace game {

enum class ShowHideEvent { OnHide, OnShow, OnShowEnd, OnHideStart, OnToggle };

/// Base of everything that is shown and hidden: switches a target on and off, scaling it on real time.
/// A subclass that overrides one Show or Hide keeps the others with `using ShowHideBehaviour::Show`.
class ShowHideBehaviour : public Component {
public:
    using OnEventDelegate = std::function<void(ShowHideEvent)>;

    static void Describe(Type<ShowHideBehaviour>& type);
    void OnCreate() override { Init(); }

    virtual void Show() { Show(true, 0.0f); }
    virtual void Show(float delay) { Show(true, delay); }
    virtual void Show(bool withTween) { Show(withTween, 0.0f); }
    /// A tween that is still running goes on: call Cancel first to reverse one.
    virtual void Show(bool withTween, float delay);
    virtual void Hide() { Hide(true, 0.0f); }
    virtual void Hide(float delay) { Hide(true, delay); }
    virtual void Hide(bool withTween, float delay);
    /// It would be taken for a delay.
    void Hide(bool withTween) = delete;

    /// Stops every tween on the target, without its completion.
    void Cancel();
    /// Shows and hides another object from now on.
    void SetTarget(Ref<SceneObject> object);

    void DelegateEvent(ShowHideEvent componentEvent) { HandleEvent.Raise(componentEvent); }
    bool IsDelegateEventUsed() const { return HandleEvent.HasListeners(); }
    /// Calls back once, at the end of the next hide, unless `owner` is gone by then.
    void OnceHidden(const Referable* owner, Action callback);

    /// A subclass's own tweens end with these.
    void ShowComplete();
    void HideComplete();

    /// Runs once, at creation or at the first show.
    virtual void Initiate() {}
    virtual void TweenShow(float delay);
    virtual void TweenHide(float delay);
    virtual void StartShow() {}
    virtual void StartHide() {}
    virtual void EndShow() {}
    virtual void EndHide() {}

    Event<ShowHideEvent> HandleEvent;
    bool hiddenAtStart = false;
    Ref<SceneObject> transf;
    /// The scale a show grows to.
    Vec3 scale{1};
    /// From the start of a show until the next hide starts.
    bool isShowing = false;
    Ref<SceneObject> target;
    float showTime = 0.3f;
    float hideTime = 0.3f;
    Ease showEaseType = Ease::OutBack;
    Ease hideEaseType = Ease::InBack;
    /// The scale of the hidden state.
    Vec3 startValue{0};
    /// False until the latest show or hide has completed.
    bool IsShowHideReady = false;

protected:
    void Init();

    bool _isInitiated = false;

private:
    void CaptureTransform();

    std::vector<Action> _onceHidden;
};

}  // namespace game
