#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class FakeBookLayout;

/// The scale-model piece inside the hollow book: a click takes it, and the book's close-up is done with.
class FakeBookMaquetteLayout : public InputBehaviour {
public:
    static void Describe(Type<FakeBookMaquetteLayout>& type);

    void HandleClick() override;
    void OnAnimationComplete();
    void PlayRewardSound();

    Ref<FakeBookLayout> FakeBook;
    /// May be none.
    Ref<SceneObject> ClickableParticle;
    int FakeBookZoombubbleId = 5070802;
    int MaquettePieceId = 50703;
    Ref<engine::Collider> Collider;

private:
    void ForgetBookCloseUp() const;
};

}  // namespace game
