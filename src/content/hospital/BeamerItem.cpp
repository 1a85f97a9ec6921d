/*
 * Keeps the inserted slides as four flags in the hospital save and shows what they say. DraggedOn
 * sets a flag, UpdateProjection turns the flags into visible objects, and with all slides in it
 * starts the end state after a delay. As the item holds no progress itself, OnStart restores the
 * picture from the save.
 */
#include "content/hospital/BeamerItem.h"

#include <algorithm>
#include <array>

#include "core/save/CurrentSave.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

constexpr int kFacingTheWall = 2;

// Points into the save, so that counting, showing and setting share one order. It has to match
// DiaIds and Pictures: index 2 is the third flag.
std::array<bool*, BeamerItem::kSlideCount> SlideFlags() {
    SaveDataHospital& save = HospitalSave();
    return {&save.enteredFirstDia, &save.enteredSecondDia, &save.enteredThirdDia, &save.enteredForthDia};
}

}  // namespace

REGISTER_COMPONENT(BeamerItem);

void BeamerItem::Describe(Type<BeamerItem>& type) {
    using Self = BeamerItem;
    type.Base<Item>()
        .Field("Projections", &Self::Projections)
        .Field("Pictures", &Self::Pictures)
        .Field("StartState", &Self::StartState)
        .Field("EndState", &Self::EndState)
        .Field("DiaIds", &Self::DiaIds)
        .Method("UpdateProjection", &Self::UpdateProjection)
        .Method("StartDiaCycle", &Self::StartDiaCycle);
}

void BeamerItem::OnStart() {
    UpdateProjection();
}

int BeamerItem::EnteredDiasCount() {
    const auto flags = SlideFlags();
    return static_cast<int>(std::ranges::count_if(flags, [](const bool* flag) { return *flag; }));
}

void BeamerItem::DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) {
    if (success && dragged) {
        const auto slide = std::ranges::find(DiaIds, dragged->refId);
        const auto index = slide - DiaIds.begin();
        // An id that is not in the list sets nothing. With the default ids, 71921 is at index 2
        // and sets enteredThirdDia.
        if (slide != DiaIds.end() && index < kSlideCount) *SlideFlags()[index] = true;
    }
    // Runs after the flag is set, so whatever the base sets off already counts the new slide.
    Item::DraggedOn(success, dragged, fromTile);
}

void BeamerItem::UpdateProjection() {
    const int shown = EnteredDiasCount();
    // The count picks the projection: two slides in show Projections[2].
    for (size_t i = 0; i < Projections.size(); ++i) Projections[i]->SetActive(static_cast<int>(i) == shown);
    const auto flags = SlideFlags();
    for (size_t i = 0; i < Pictures.size() && i < flags.size(); ++i) Pictures[i]->SetActive(*flags[i]);
    if (AllSlidesIn()) {
        Delay(kEndDelay, [this] { StartAnimationState(); });
    } else {
        SetState(StartState);
    }
}

void BeamerItem::StartAnimationState() {
    SetState(EndState);
    InteractionManager::Instance()->Interact(this);
}

void BeamerItem::StartDiaCycle() {
    InteractionManager::Instance()->HandlePreferedOrientation(kFacingTheWall, {}, kTurnTimePerSide,
                                                              /*stopCutsceneAfter=*/!AllSlidesIn());
}

}  // namespace game
