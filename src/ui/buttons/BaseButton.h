#pragma once

#include "foundation/ShowHideBehaviour.h"
#include "world/input/InputType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

/// The base of every on-screen button: something shown and hidden that has a colour and can be selected and pressed.
class BaseButton : public ShowHideBehaviour {
public:
    using OnInputEventDelegate = Event<InputType>;

    static void Describe(Type<BaseButton>& type);

    void OnLoaded() override;

    using ShowHideBehaviour::Hide;
    using ShowHideBehaviour::Show;
    /// Each of these drops a pending tween the other way, whose completion would undo it.
    void Show(bool withTween, float delay) override;
    void Hide(bool withTween, float delay) override;

    virtual void SetColor(Color color) { buttonColor = color; }
    virtual void Select() {}
    virtual void Deselect() {}
    /// Presses the button from code.
    virtual void Invoke();
    /// What Invoke does without a toolkit button.
    virtual void CustomInvoke() {}

    bool IsInteractable() const;
    void DelegateInputEvent(InputType type) { HandleInputEvent.Raise(type); }

    OnInputEventDelegate HandleInputEvent;
    /// When scene data names none, the toolkit button on the same object.
    Ref<Button> button;
    Ref<Image> selectObj;
    bool PortraitOnly = false;
    Color buttonColor;

protected:
    void Initiate() override;
};

}  // namespace game
