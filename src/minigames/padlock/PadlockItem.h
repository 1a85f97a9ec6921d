#pragma once

#include "items/Item.h"

namespace game {

/// A dial padlock in the world. Tapped, it holds its viewer model up; its own wheels show what was dialled there.
class PadlockItem : public Item {
public:
    /// The wheels of a saved padlock stand this far apart, about their z axes.
    static constexpr float kDegreesPerNumber = 36;

    static void Describe(Type<PadlockItem>& type);

    /// The school gate's padlock shows the numbers that were saved for it.
    void HandleSave() override;

    /// The four wheels of this model.
    std::vector<Ref<SceneObject>> dials;
    /// Their x and y angles.
    Vec3 dialRotation{0};
    /// It is the school gate's, whose numbers the save keeps.
    bool isSchoolGate = false;
};

}  // namespace game
