#pragma once

#include "items/closeups/LayoutItem.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class FakeBookMaquetteLayout;

/// The hollow book in the viewer, which opens the first time it is shown to give up what he hid in it.
class FakeBookLayout : public LayoutItem {
public:
    static void Describe(Type<FakeBookLayout>& type);

    void StartAnimation();
    void OnAnimationComplete();

    Ref<engine::Animator> Animator;
    Ref<FakeBookMaquetteLayout> Maquette;

private:
    void SetMaquetteClickable(bool clickable);

    bool _hasPlayed = false;
};

}  // namespace game
