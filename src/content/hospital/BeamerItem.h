#pragma once

#include "items/Item.h"

namespace game {

/// The crypt's slide projector. Each of the four slides dropped on it adds a picture; with all four in, it plays its
/// end state.
class BeamerItem : public Item {
public:
    static constexpr float kEndDelay = 1;
    static constexpr int kSlideCount = 4;

    static void Describe(Type<BeamerItem>& type);

    void OnStart() override;
    void DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) override;

    /// How many slides are in.
    static int EnteredDiasCount();
    /// Shows the picture for the slides that are in, and plays the end once all are.
    void UpdateProjection();
    void StartAnimationState();
    void StartDiaCycle();

    /// One for each number of slides in, from none to all.
    std::vector<Ref<SceneObject>> Projections;
    /// What each slide shows on the wall, in the order of `DiaIds`: shown while that slide is in, whatever order the
    /// slides came in.
    std::vector<Ref<SceneObject>> Pictures;
    Condition StartState = Condition::DEFAULT;
    Condition EndState = Condition::FOLLOWUP;
    /// The inventory ids of the slides "DIA_0", "DIA_1", "DIA_2" and "DIA_3", in that order: a slide is known by its
    /// id.
    std::vector<int> DiaIds = {71507, 70610, 71921, 74310};

private:
    bool AllSlidesIn() const { return EnteredDiasCount() + 1 == static_cast<int>(Projections.size()); }
};

}  // namespace game
