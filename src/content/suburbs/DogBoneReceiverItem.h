#pragma once

#include "items/Item.h"

namespace game {

/// The old dog in its kennel. It counts the bones it is given and shows them; the second one brings it out.
class DogBoneReceiverItem : public Item {
public:
    static void Describe(Type<DogBoneReceiverItem>& type);

    void OnStart() override;
    /// Bound to the event of the module that takes a bone.
    void AddBone();
    /// Whether it has had between `least` and `most` bones, so that texts and other items can follow it.
    bool CustomCheck(int least, int most) override;

    /// The bones that bring it out.
    static constexpr int kBonesWanted = 2;

    Condition ReceiverState = Condition::DEFAULT;
    Condition SuccesState = Condition::SUCCESS;
    /// One for each bone, shown at the dog.
    std::vector<Ref<SceneObject>> Dogbones;

private:
    /// Shows the first `count` bones that have a model.
    void ShowBones(int count);
};

}  // namespace game
