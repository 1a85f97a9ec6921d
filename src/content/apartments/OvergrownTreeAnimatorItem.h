#pragma once

#include "items/Item.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The tree that grows through the hall, a phase for each piece that the scale model gets. Its animators know the
/// triggers Phase1 to Phase3, to grow, and AlreadyCompleted1 to AlreadyCompleted3, to stand grown.
class OvergrownTreeAnimatorItem : public Item {
public:
    static void Describe(Type<OvergrownTreeAnimatorItem>& type);

    void OnEnable() override;
    /// Grows up to the pieces in the model; from whichever side the tile is seen.
    void Grow();
    int CurrentPhase() const { return _currentPhase; }

    std::vector<Ref<Animator>> Animators;
    std::string GrowingAudio;

private:
    void ShowCorrectRoots();
    Routine HandleShakeAndCutscene(int phases);

    /// The hall model's item id, which holds saving back until the tree has grown.
    int _animationId = 51103;
    int _currentPhase = 0;
};

}  // namespace game
