#pragma once

#include <map>

#include "devtools/SliderField.h"

namespace engine {
class Dropdown;
class RectTransform;
}  // namespace engine

namespace game {

class AudioInstance;

/// The developer's panel of music parameters: a choice of track, and a slider for each of its parameters.
class AudioSettings : public Component {
public:
    static void Describe(Type<AudioSettings>& type);

    /// The audio manager is older than the game scene, so the panel introduces itself.
    void OnCreate() override;
    /// Opens on the track that is playing.
    void OnEnable() override;

    void Init();
    /// Shows the panel exactly while its developer setting is on.
    void Check();
    void DropdownValueChange();
    void Setup(const AudioInstance& music);
    static std::map<std::string, ParameterHandle> GetParameters(const AudioInstance& audioInst);

    Ref<Dropdown> musicDropdown;
    Ref<RectTransform> dropdownRect;
    Ref<SliderField> sliderPrefab;
    Ref<SceneObject> sliders;
    /// Made when first needed, and used again for the next track.
    std::vector<Ref<SliderField>> sliderfields;
    /// The tracks' event paths, in the dropdown's order.
    std::vector<std::string> musicIds;

private:
    void HideSliders();
    SliderField& ShowSlider(size_t index);
};

}  // namespace game
