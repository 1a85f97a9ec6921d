/*
 * Counts bones in the save and derives the visible models and the item's state from that count.
 * The first bone leads to ReceiverState, the second to SuccesState and an interaction at once.
 */
#include "content/suburbs/DogBoneReceiverItem.h"

#include "core/save/CurrentSave.h"
#include "world/InteractionManager.h"

namespace game {

REGISTER_COMPONENT(DogBoneReceiverItem);

void DogBoneReceiverItem::Describe(Type<DogBoneReceiverItem>& type) {
    type.Base<Item>()
        .Field("ReceiverState", &DogBoneReceiverItem::ReceiverState)
        .Field("SuccesState", &DogBoneReceiverItem::SuccesState)
        .Field("Dogbones", &DogBoneReceiverItem::Dogbones)
        .Method("AddBone", &DogBoneReceiverItem::AddBone);
}

void DogBoneReceiverItem::OnStart() {
    // The models follow the saved count, so bones given before a reload are shown again.
    ShowBones(SuburbsSave().dogBonesAdded);
}

void DogBoneReceiverItem::AddBone() {
    int& given = SuburbsSave().dogBonesAdded;
    // A third bone would count past what the dog can show; it has had its fill.
    if (given >= kBonesWanted) return Log::Warning("The dog {} has had its {} bones already", itemId, kBonesWanted);
    // This writes through the reference into the save, and comes before SetState so that a
    // CustomCheck made from there already sees the new count.
    ++given;
    ShowBones(given);
    if (given < kBonesWanted) return SetState(ReceiverState);
    SetState(SuccesState);
    InteractionManager::Instance()->Interact(this);
}

bool DogBoneReceiverItem::CustomCheck(int least, int most) {
    const int given = SuburbsSave().dogBonesAdded;
    // Both ends are included: 1 and 1 ask for exactly one bone, 0 and 1 for fewer than two.
    return given >= least && given <= most;
}

void DogBoneReceiverItem::ShowBones(int count) {
    const int models = static_cast<int>(Dogbones.size());
    if (count > models) Log::Warning("The dog {} has {} bones to show and models for {}", itemId, count, models);
    // Models are only switched on, never off, so showing the same count twice changes nothing.
    for (int i = 0; i < std::min(count, models); ++i) {
        if (Dogbones[i]) Dogbones[i]->SetActive(true);
    }
}

}  // namespace game
