#pragma once

#include "items/Item.h"
#include "items/closeups/LayoutItem.h"
#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class FakeBookMaquetteLayout;

/// The one hollow book on Dad's shelves. Until his note has been read, and once its piece is gone, the shelves only
/// say what shelves say.
class FakeBookItem : public Item {
public:
    static void Describe(Type<FakeBookItem>& type);

    void ClickBooks();
    void ReadNote();
    void OnObjectViewerEvent(ShowHideEvent event);

    Ref<Item> BookCaseTextItem;
};

/// The book in the viewer, which opens once to show what it hides.
class FakeBookLayout : public LayoutItem {
public:
    static void Describe(Type<FakeBookLayout>& type);

    void StartAnimation();
    void OnAnimationComplete();

    Ref<engine::Animator> Animator;
    Ref<FakeBookMaquetteLayout> Maquette;

private:
    bool _hasPlayed = false;
};

/// The model's piece inside the book. A click takes it and closes the book for good.
class FakeBookMaquetteLayout : public InputBehaviour {
public:
    static void Describe(Type<FakeBookMaquetteLayout>& type);

    void HandleClick() override;
    void OnAnimationComplete();
    void PlayRewardSound();
    void OnObjectViewerEvent(ShowHideEvent event);

    Ref<FakeBookLayout> FakeBook;
    Ref<SceneObject> ClickableParticle;
    int FakeBookZoombubbleId = 5070802;
    int MaquettePieceId = 50703;
    Ref<engine::Collider> Collider;
};

}  // namespace game
