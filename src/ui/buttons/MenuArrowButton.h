#pragma once

#include "engine/ui/Text.h"
#include "ui/buttons/BaseButton.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// A menu entry as wide as its label, which is set in a heavier font while selected.
class MenuArrowButton : public BaseButton {
public:
    static void Describe(Type<MenuArrowButton>& type);

    void OnStart() override;
    void OnEnable() override;
    void Select() override;
    void Deselect() override;

    FontRef fontMedium;
    FontRef fontLight;
    Ref<Text> label;
    Ref<Animator> animator;
};

}  // namespace game
