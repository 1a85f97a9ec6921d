#pragma once

#include "items/modules/Modules.h"

namespace game {

enum class AudioEventType { PlayOneshot, Play, Stop, Parameter, Volume };

/// Plays a sound, starts or stops a loop, or moves music parameters, for an item or for a tile.
class ModuleSoundEffect : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::SoundEffect;
    static void Describe(Type<ModuleSoundEffect>& type);

    /// An empty `eventName` silences an item's firing, so it takes `Event` unless given.
    void OnLoaded() override;
    void Validate(AssetReport& report) const override;

    void Play(PlayType direction) override;
    using Module::ForcePlay;
    void ForcePlay() override;
    void ForcePlayback() override { Play(PlayType::PLAYBACK); }
    /// The tile's firing.
    void TriggerAudio(TileTriggerTime time, PlayType direction);
    void PlayEvent();
    void StopEvent();
    bool PutValuesOnHold() const { return tileTriggerTime == TileTriggerTime::During; }

    PlayType playType = PlayType::BOTH;
    AudioEventType audioEventType = AudioEventType::PlayOneshot;
    TileTriggerTime tileTriggerTime = TileTriggerTime::During;
    /// The music whose parameters are set.
    std::string eventName;
    std::vector<std::string> parameters;
    std::vector<float> parameterValues;
    std::vector<float> TransitionTimes;
    std::string Event;

private:
    void PlayEffect(PlayType direction, bool reversed);
};

}  // namespace game
