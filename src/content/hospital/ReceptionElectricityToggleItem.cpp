/*
 * Flips the saved electricity flag and moves the lever to match it. Enabling the item and throwing
 * the switch both go through MoveLever, which marks the item busy until the tween reports its end.
 */
#include "content/hospital/ReceptionElectricityToggleItem.h"

#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "foundation/tweens/GenericTween.h"

namespace game {

REGISTER_COMPONENT(ReceptionElectricityToggleItem);

void ReceptionElectricityToggleItem::Describe(Type<ReceptionElectricityToggleItem>& type) {
    using Self = ReceptionElectricityToggleItem;
    type.Base<Item>()
        .Field("Tweens", &Self::Tweens, Check::Required)
        .Field("ToggleSFX", &Self::ToggleSFX, Check::AudioEvent)
        .Method("ToggleElectricity", &Self::ToggleElectricity);
}

void ReceptionElectricityToggleItem::OnEnable() {
    Item::OnEnable();
    // This starts the tween as well, so a click is ignored until the lever has settled.
    MoveLever(HospitalSave().toggledElectricity);
}

void ReceptionElectricityToggleItem::ToggleElectricity() {
    if (_isTweening) return;
    // A reference into the save: the flip below changes the save itself.
    bool& on = HospitalSave().toggledElectricity;
    on = !on;
    MoveLever(on);
    AudioManager::Instance()->PlayOneshot(ToggleSFX);
}

void ReceptionElectricityToggleItem::MoveLever(bool on) {
    _isTweening = true;
    auto done = [this] { _isTweening = false; };
    if (on) {
        Tweens->Play(done);
    } else {
        Tweens->Playback(done);
    }
}

}  // namespace game
