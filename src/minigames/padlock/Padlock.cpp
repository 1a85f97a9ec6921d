/*
 * Opens a wheel padlock held up in the viewer once its wheels match the code. Each finished wheel
 * turn arrives at `ChangedDial`, which first copies the wheels' pose to the world padlock and then
 * compares their values with the code. The first match starts the tween, books `TweenEnd` for when
 * it is over and calls the `Opened` hook. `TweenEnd` then hands the result to the master item.
 */
#include "minigames/padlock/Padlock.h"

#include "core/audio/AudioManager.h"
#include "engine/base/AssetChecks.h"
#include "foundation/tweens/GenericTween.h"
#include "items/Item.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/padlock/PadlockDial.h"
#include "minigames/padlock/PadlockItem.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(Padlock);

void Padlock::Describe(Type<Padlock>& type) {
    type.Base<LayoutItem>()
        .Field("tween", &Padlock::tween, Check::Required)
        .Field("dials", &Padlock::dials)
        .Field("masterItemConditionOnSuccess", &Padlock::masterItemConditionOnSuccess)
        .Field("code", &Padlock::code);
}

void Padlock::Validate(AssetReport& report) const {
    if (code.size() != kDials || dials.size() != kDials) {
        report.Add(Source(), fmt::format("a dial padlock has {} wheels and a code of as many numbers", kDials));
    }
}

void Padlock::OnLoaded() {
    LayoutItem::OnLoaded();
    // Inactive children count too, so wheels that are switched off at load are still found.
    if (dials.empty()) dials = Object().GetAllInChildren<PadlockDial>(Inactive::Include);
}

void Padlock::SetMasterItem(Ref<Item> item) {
    LayoutItem::SetMasterItem(item);
    padlockItem = item.As<PadlockItem>();
}

void Padlock::Activate() {
    for (const auto& dial : dials) dial->OnShow();
}

void Padlock::Deactivate() {
    for (const auto& dial : dials) dial->OnHide();
}

void Padlock::ChangedDial() {
    SetMasterDials();
    // Two wheels can be turning at once, and their values change at the swipe, not at the end of
    // the turn. The first to finish may already find the whole code set; `_opened` stops the
    // second from rewarding again.
    if (_opened || !IsUnlocked()) return;
    _opened = true;
    AudioManager::Instance()->PlayRewardSound();
    tween->Play();
    // Not the tween's own callback, which would be lost if the player closed the viewer now.
    Delay(tween->defaultDelay + tween->defaultTime, Bind(this, &Padlock::TweenEnd));
    Opened();
}

void Padlock::SetMasterDials() {
    if (!padlockItem) return;
    const auto& worldDials = padlockItem->dials;
    for (size_t i = 0; i < dials.size() && i < worldDials.size(); ++i) {
        if (!worldDials[i]) continue;
        const PadlockDial& dial = *dials[i];
        // Wheels are paired by index, so both lists must be in the same order.
        worldDials[i]->SetLocalRotation((dial.dial ? *dial.dial : dial.Object()).LocalRotation());
    }
}

bool Padlock::IsUnlocked() const {
    // A code shorter than the row of wheels counts as locked, which also keeps `code[i]` in range.
    if (code.size() < dials.size()) return false;
    for (size_t i = 0; i < dials.size(); ++i) {
        if (dials[i]->CurrentValue() != code[i]) return false;
    }
    return true;
}

void Padlock::TweenEnd() {
    ObjectViewer& viewer = *UIManager::Instance()->objectViewer;
    // The player may have left or picked up something else during the tween, so the viewer is
    // hidden only while it still holds this padlock. The master item gets its new state either
    // way.
    if (viewer.isShowing && viewer.GetCurrent() == this) viewer.Hide();
    if (masterItem) {
        masterItem->SetState(masterItemConditionOnSuccess);
        masterItem->TriggerMods(/*triggeredFromOtherItem=*/true);
    }
}

}  // namespace game
