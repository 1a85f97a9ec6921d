/*
 * Turns the firing of an item or a tile into audio calls. An item fires through Play, which either
 * moves music parameters on `eventName` or goes on to PlayEffect; a tile fires through
 * TriggerAudio, which goes straight to PlayEffect and so does nothing for the Parameter type.
 * PlayEffect works on `Event` and can swap starting and stopping a loop.
 */
#include "items/modules/ModuleSoundEffect.h"

#include "core/audio/AudioManager.h"
#include "engine/base/AssetChecks.h"
#include "items/Item.h"

namespace game {

REGISTER_COMPONENT(ModuleSoundEffect);

void ModuleSoundEffect::Describe(Type<ModuleSoundEffect>& type) {
    type.Base<TriggerTimeModule>()
        .Shorthand("Event")
        .Field("playType", &ModuleSoundEffect::playType)
        .Field("audioEventType", &ModuleSoundEffect::audioEventType)
        .Field("tileTriggerTime", &ModuleSoundEffect::tileTriggerTime)
        .Field("eventName", &ModuleSoundEffect::eventName, Check::AudioEvent)
        .Field("parameters", &ModuleSoundEffect::parameters)
        .Field("parameterValues", &ModuleSoundEffect::parameterValues)
        .Field("TransitionTimes", &ModuleSoundEffect::TransitionTimes)
        .Field("Event", &ModuleSoundEffect::Event, Check::AudioEvent);
}

void ModuleSoundEffect::OnLoaded() {
    TriggerTimeModule::OnLoaded();
    if (eventName.empty()) eventName = Event;
}

// The three lists are read by one shared index in Play, where at() throws if a value or time is
// missing.
void ModuleSoundEffect::Validate(AssetReport& report) const {
    if (parameterValues.size() != parameters.size() || TransitionTimes.size() != parameters.size()) {
        report.Add(Source(), "each music parameter needs one value and one time");
    }
}

// The direction follows the parity of the item's clicks: a count of 3 gives PLAYBACK, a count of 2
// gives PLAY. Without an item it is PLAY.
void ModuleSoundEffect::ForcePlay() {
    Play(item && item->clickCount % 2 == 1 ? PlayType::PLAYBACK : PlayType::PLAY);
}

void ModuleSoundEffect::Play(PlayType direction) {
    if (eventName.empty() || !IsValid()) return;
    if (audioEventType != AudioEventType::Parameter) return PlayEffect(direction, /*reversed=*/false);
    for (size_t i = 0; i < parameters.size(); ++i) {
        AudioManager::Instance()->UpdateMusicParameter(eventName, parameters[i], parameterValues.at(i),
                                                       TransitionTimes.at(i));
    }
}

// A module set to During does the reverse at every time but OnArrive. A Play type thus starts its
// loop on arrival and stops it at the other times, while a Stop type does the opposite.
void ModuleSoundEffect::TriggerAudio(TileTriggerTime time, PlayType direction) {
    if (Event.empty() || !IsValid()) return;
    PlayEffect(direction, tileTriggerTime == TileTriggerTime::During && time != TileTriggerTime::OnArrive);
}

// `direction` matters only to one-shots and `reversed` only to loops.
void ModuleSoundEffect::PlayEffect(PlayType direction, bool reversed) {
    switch (audioEventType) {
        case AudioEventType::PlayOneshot:
            if (playType == direction || playType == PlayType::BOTH) AudioManager::Instance()->PlayOneshot(Event);
            break;
        case AudioEventType::Play: reversed ? StopEvent() : PlayEvent(); break;
        case AudioEventType::Stop: reversed ? PlayEvent() : StopEvent(); break;
        default: break;
    }
}

void ModuleSoundEffect::PlayEvent() {
    AudioManager::Instance()->StartLoopingSFX(Event, 0);
}

void ModuleSoundEffect::StopEvent() {
    AudioManager::Instance()->StopLoopingSFX(Event, 0);
}

}  // namespace game
