/*
 * Drives a panel that picks a music track and shows a slider for each of its parameters. `Init`
 * fills the dropdown with the event paths of the tracks, and those paths also serve as keys to the
 * playing instances. Both enabling the panel and choosing a track end in `Setup`, which selects
 * the track, lays out its sliders and moves the dropdown below them. Slider objects are pooled:
 * they are hidden and shown again, not destroyed.
 */
#include "devtools/AudioSettings.h"

#include "core/audio/AudioManager.h"
#include "devtools/SettingsManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"

namespace game {

constexpr float kDropdownHeight = 50;
constexpr float kSliderStep = 90;

REGISTER_COMPONENT(AudioSettings);

void AudioSettings::Describe(Type<AudioSettings>& type) {
    type.Base<Component>()
        .Field("musicDropdown", &AudioSettings::musicDropdown, Check::Required)
        .Field("sliderPrefab", &AudioSettings::sliderPrefab, Check::Required)
        .Field("sliders", &AudioSettings::sliders, Check::Required);
}

void AudioSettings::OnCreate() {
    AudioManager::Instance()->audioSettings = this;
    Init();
}

void AudioSettings::OnEnable() {
    // If several tracks are playing, the panel ends up showing the last one visited.
    for (const auto& [path, music] : AudioManager::Instance()->MusicInstances) {
        if (music->IsPlaying) Setup(*music);
    }
}

void AudioSettings::Init() {
    Check();
    dropdownRect = &RectTransform::Of(musicDropdown->Object());
    musicIds.clear();
    for (const MusicReference& music : AudioManager::Instance()->MusicReferences) musicIds.push_back(music.Path);
    musicDropdown->options = musicIds;
    // Removing the handler first keeps it registered only once, even when `Init` runs again.
    musicDropdown->onValueChanged.Remove(this, &AudioSettings::DropdownValueChange);
    musicDropdown->onValueChanged.Add(this, &AudioSettings::DropdownValueChange);
}

void AudioSettings::Check() {
    Object().SetActive(SettingsManager::Instance()->Check(Settings::ShowMusicControls));
}

void AudioSettings::DropdownValueChange() {
    // `at` throws for a path without an instance, so each music reference needs one before it can
    // be chosen.
    Setup(*AudioManager::Instance()->MusicInstances.at(musicDropdown->options.at(musicDropdown->Value())));
}

void AudioSettings::Setup(const AudioInstance& music) {
    // While music is off, the panel stays as it was.
    if (!AudioManager::Instance()->IsMusicOn) return;
    // The dropdown's options are a copy of `musicIds`, so a position in one is valid in the other.
    // The track must be among them.
    musicDropdown->SetValue(static_cast<int>(std::ranges::find(musicIds, music.Path) - musicIds.begin()));

    HideSliders();
    size_t shown = 0;
    // The map yields the parameters sorted by name, so a track's sliders keep the same order each
    // time.
    for (const auto& [name, parameter] : GetParameters(music)) ShowSlider(shown++).Setup(parameter);
    // Three sliders put the dropdown 3 * 90 + 50 = 320 from the top; without any it sits at the
    // top edge.
    const float inset = shown > 0 ? static_cast<float>(shown) * kSliderStep + kDropdownHeight : 0;
    dropdownRect->SetInsetAndSize(RectEdge::Top, inset, kDropdownHeight);
}

std::map<std::string, ParameterHandle> AudioSettings::GetParameters(const AudioInstance& audioInst) {
    std::map<std::string, ParameterHandle> handles;
    for (const SoundParameter& parameter : audioInst.GetParameters()) {
        // A name that occurs twice yields one handle, and so one slider.
        handles[parameter.name] = {audioInst.AudioEvent, parameter.name};
    }
    return handles;
}

void AudioSettings::HideSliders() {
    for (const auto& field : sliderfields) field->Object().SetActive(false);
}

SliderField& AudioSettings::ShowSlider(size_t index) {
    // The pool grows by one slider at a time, so `index` may be at most its size. `Setup` keeps to
    // this by counting up from 0.
    if (index == sliderfields.size()) {
        sliderfields.push_back(&sliderPrefab->Object().Clone(sliders.Get()).Require<SliderField>());
    }
    SliderField& field = *sliderfields.at(index);
    field.Object().SetActive(true);
    // Sliders run downwards from the container's origin: index 2 lies at -180.
    field.Object().SetLocalPosition({0, -kSliderStep * static_cast<float>(index), 0});
    return field;
}

}  // namespace game
