#pragma once

#include "engine/audio/SoundInstance.h"
#include "foundation/Prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// One parameter of one sound.
struct ParameterHandle {
    float Value() const { return sound.Parameter(name); }
    void SetValue(float value) const { sound.SetParameter(name, value); }

    SoundInstance sound;
    std::string name;
};

/// A labelled slider that drives a parameter of the music.
class SliderField : public Component {
public:
    static void Describe(Type<SliderField>& type);

    /// Shows the parameter's value without changing it.
    void Setup(ParameterHandle handle);
    void ValueChangeCheck();

    Ref<Text> label;
    Ref<Slider> slider;
    ParameterHandle parameter;
};

}  // namespace game
