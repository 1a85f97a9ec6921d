/*
 * Fades out the branch, and hides both branch and log at the start if the item on the same object
 * is already in SUCCESS. StartFade prepares the material and colour that the Fade routine then
 * uses frame by frame.
 */
#include "content/props/MerryGoRoundEvents.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(MerryGoRoundEvents);

void MerryGoRoundEvents::Describe(Type<MerryGoRoundEvents>& type) {
    type.Base<Component>()
        .Field("branch", &MerryGoRoundEvents::branch, Check::Required)
        .Field("log", &MerryGoRoundEvents::log, Check::Required)
        .Field("fadeTime", &MerryGoRoundEvents::fadeTime)
        .Method("StartFade", &MerryGoRoundEvents::StartFade)
        .Method("SetLogInactive", &MerryGoRoundEvents::SetLogInactive);
}

void MerryGoRoundEvents::OnStart() {
    const Ref<Item> item = Object().Get<Item>();
    if (!item || item->State() != Condition::SUCCESS) return;
    branch->SetActive(false);
    log->SetActive(false);
}

void MerryGoRoundEvents::StartFade() {
    mat = branch->Require<MeshRenderer>().OwnMaterial();
    // The starting colour is kept, so the fade changes alpha alone.
    col = mat->GetColor();
    StartRoutine(Fade());
}

Routine MerryGoRoundEvents::Fade() {
    // With a fadeTime of 2, alpha is 0.75 after half a second. A fadeTime of 0 skips the loop, and
    // with it the division.
    for (float t = 0; t < fadeTime; t += Time::Delta()) {
        mat->SetColor(col.WithAlpha(1 - t / fadeTime));
        co_await NextFrame();
    }
    // The loop ends before alpha is set to 0, so switching the branch off removes the last trace.
    branch->SetActive(false);
}

}  // namespace game
