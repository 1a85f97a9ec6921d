#pragma once

#include <limits>

#include "core/audio/MusicID.h"
#include "engine/ui/PointerHandler.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class GeneralSettingsMenu;

/// A volume drawn as a row of bars, set by pressing or dragging along it.
class SoundControl : public Component, public PointerHandler {
public:
    static void Describe(Type<SoundControl>& type);

    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override { UpdatePress(event); }
    void OnDrag(const PointerEvent& event) override { UpdatePress(event); }

    void SetLevel(float value, bool playSound);
    /// Lights the nearest whole number of bars and gives the level they stand for.
    float UpdateBars(float value);
    void IncrementLevel();
    void DecrementLevel();
    void SetColor(Color color);
    void CalculateBounds(const RectTransform& rect);
    void UpdatePress(const PointerEvent& event);
    void Select() {}
    void Deselect() {}

    Ref<GeneralSettingsMenu> generalSettingsMenu;
    AudioType type = AudioType::MUSIC;
    /// Left to right. When scene data names none, the images below this object.
    std::vector<Ref<Image>> bars;
    Ref<SceneObject> selectObj;
    Ref<Image> selectBg;
    float level = 0;

private:
    float barLength() const { return static_cast<float>(bars.size()); }

    /// The control's edges on the screen.
    float xMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
};

}  // namespace game
