#pragma once

#include "foundation/ShowHideBehaviour.h"

namespace engine {
class Graphic;
}

namespace game {

/// Shows and hides an interface graphic by fading its colour.
class ShowHideUIBehaviour : public ShowHideBehaviour {
public:
    static void Describe(Type<ShowHideUIBehaviour>& type);

    /// Takes the times and eases that suit a fade.
    void Reset();
    void Initiate() override;
    void TweenShow(float delay) override;
    void TweenHide(float delay) override;

    /// The one on the same object unless set.
    Ref<Graphic> graphic;
    Color targetColor = Color::Clear();
    Color startColor = Color::Clear();
};

}  // namespace game
