/*
 * Flips one target on or off, saves the new position and plays the matching sound. Trigger and
 * ForceTrigger both go through SwitchTo and then raise `toggledEvent`, while LoadSave sets the
 * target directly, so loading makes no sound and raises no event.
 */
#include "items/modules/ModuleToggle.h"

#include "core/audio/AudioManager.h"
#include "core/save/SaveManager.h"
#include "engine/render/Drawable.h"

namespace game {

REGISTER_COMPONENT(ModuleToggle);

void ModuleToggle::Describe(Type<ModuleToggle>& type) {
    type.Base<TriggerTimeModule>()
        .Field("gameObjToToggle", &ModuleToggle::gameObjToToggle)
        .Field("behaviourToToggle", &ModuleToggle::behaviourToToggle)
        .Field("rendererToToggle", &ModuleToggle::rendererToToggle)
        .Field("persistent", &ModuleToggle::persistent)
        .Field("isToggleOn", &ModuleToggle::isToggleOn)
        .Field("toggledEvent", &ModuleToggle::toggledEvent)
        .Field("audioEventOn", &ModuleToggle::audioEventOn, Check::AudioEvent)
        .Field("audioEventOff", &ModuleToggle::audioEventOff, Check::AudioEvent)
        .Method("ForceTrigger", &ModuleToggle::ForceTrigger);
}

void ModuleToggle::OnLoaded() {
    TriggerTimeModule::OnLoaded();
    isToggleOn = gameObjToToggle ? gameObjToToggle->IsActiveSelf() : IsTargetOn();
}

bool ModuleToggle::IsTargetOn() const {
    if (gameObjToToggle) return gameObjToToggle->IsActive();
    if (behaviourToToggle) return behaviourToToggle->IsEnabled();
    return rendererToToggle ? rendererToToggle->IsEnabled() : isToggleOn;
}

// The new position is the opposite of what the target shows now, not of `isToggleOn`, so changes
// made to the target elsewhere are taken into account. A persistent module that has already
// switched still raises the event.
void ModuleToggle::Trigger() {
    if (!IsValid()) return;
    if (!persistent || !hasBeenSet) {
        hasBeenSet = true;
        SwitchTo(!IsTargetOn());
    }
    toggledEvent.Raise(Ref(this));
}

// Sets a given position regardless of `persistent`, and leaves `hasBeenSet` untouched.
void ModuleToggle::ForceTrigger(bool on) {
    if (!IsValid()) return;
    SwitchTo(on);
    toggledEvent.Raise(Ref(this));
}

// `isToggleOn` has to be set first, because SetToggleOn and PlayAudio both read it.
void ModuleToggle::SwitchTo(bool on) {
    isToggleOn = on;
    SaveManager::Instance()->SetBool(ItemRecord(), moduleId, on);
    SetToggleOn();
    PlayAudio();
}

void ModuleToggle::SetToggleOn() {
    if (gameObjToToggle) return gameObjToToggle->SetActive(isToggleOn);
    if (behaviourToToggle) return behaviourToToggle->SetEnabled(isToggleOn);
    if (rendererToToggle) rendererToToggle->SetEnabled(isToggleOn);
}

void ModuleToggle::PlayAudio() {
    const std::string& sound = isToggleOn ? audioEventOn : audioEventOff;
    if (!sound.empty()) AudioManager::Instance()->PlayOneshot(sound);
}

void ModuleToggle::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.boolModuleIds, record.boolModules.size(), index)) return;
    isToggleOn = record.boolModules[index];
    // The flag itself is not saved. An entry exists because SwitchTo wrote one, so a persistent
    // module counts as already switched.
    hasBeenSet = persistent;
    SetToggleOn();
}

}  // namespace game
