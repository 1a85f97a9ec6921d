#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Button;
class EventTrigger;
class Image;
}  // namespace engine

namespace game {

class RoundMainMenuButton;

/// Hides a selection marker that only a controller would need.
class SelectOverrideButton : public Component {
public:
    static void Describe(Type<SelectOverrideButton>& type);

    void OnCreate() override;

    Ref<RoundMainMenuButton> roundMainMenuBtn;
    Ref<SceneObject> selectObj;
};

/// Disables an event trigger that only a controller would need.
class ButtonWithSelectTrigger : public Component {
public:
    static void Describe(Type<ButtonWithSelectTrigger>& type);

    void OnCreate() override;

    Ref<EventTrigger> eventTrigger;
};

/// Marks a button that makes no sense with a controller.
class DisableButtonOnSwitch : public Component {
public:
    static void Describe(Type<DisableButtonOnSwitch>& type);

    Ref<Button> button;
};

/// Gives its image the world's text-button colour whenever it is switched on.
class TextButtonColorElement : public Component {
public:
    static void Describe(Type<TextButtonColorElement>& type);

    void OnEnable() override;
};

/// Keeps one image in the colour of another.
class CopyColor : public Component {
public:
    static void Describe(Type<CopyColor>& type);

    void Update() override;

    Ref<Image> from;
    Ref<Image> to;
};

}  // namespace game
