#pragma once

#include "engine/audio/SoundInstance.h"
#include "foundation/Prelude.h"

namespace game {

/// One parameter of a sound, with the value it was last given.
class Parameter {
public:
    Parameter(SoundInstance sound, std::string name) : _sound(sound), _name(std::move(name)) {}

    float Value() const { return _value; }
    void setValue(float value);

private:
    SoundInstance _sound;
    std::string _name;
    float _value = 0;
};

/// One named sound of an AudioRegistry, with the parameters that were registered for it.
class AudioRegistryInstance {
public:
    AudioRegistryInstance(std::string name, std::string path);

    /// One that is registered already keeps its value.
    Parameter& AddParameter(const std::string& parameterName, float value);
    /// Null unless registered.
    Parameter* GetParameter(const std::string& parameterName);
    const std::map<std::string, Parameter>& GetParameters() const { return _parameters; }
    void UpdateParameter(const std::string& parameterName, float value);

    void Play();
    void Stop(bool release = false);

    std::string name;
    std::string path;
    bool isPlaying = false;
    /// Playing it makes it the registry's current music.
    bool setAsCurrent = false;

private:
    SoundInstance _sound;
    std::map<std::string, Parameter> _parameters;
};

}  // namespace game
