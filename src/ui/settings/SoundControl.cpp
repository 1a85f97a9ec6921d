/*
 * Turns presses, drags and single steps into a volume from 0 to 1 and stores it with the audio
 * manager, as effects or as music. They all meet in SetLevel, which has UpdateBars round the value
 * to whole bars and keeps the result for the next step. Without bars the control works as a smooth
 * slider between its screen edges.
 */
#include "ui/settings/SoundControl.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "foundation/helpers/ExtGameObject.h"
#include "ui/settings/GeneralSettingsMenu.h"

namespace game {

constexpr float kUnlitAlpha = 0.5f;

REGISTER_COMPONENT(SoundControl);

void SoundControl::Describe(Type<SoundControl>& type) {
    type.Base<Component>()
        .Field("generalSettingsMenu", &SoundControl::generalSettingsMenu)
        .Field("type", &SoundControl::type)
        .Field("bars", &SoundControl::bars)
        .Field("selectObj", &SoundControl::selectObj)
        .Field("selectBg", &SoundControl::selectBg)
        .Method("IncrementLevel", &SoundControl::IncrementLevel)
        .Method("DecrementLevel", &SoundControl::DecrementLevel);
}

void SoundControl::OnLoaded() {
    if (!bars.empty()) return;
    for (const SceneObject* child : Object().Children()) {
        if (Image* bar = child->Get<Image>()) bars.push_back(bar);
    }
}

void SoundControl::OnCreate() {
    if (selectObj) selectObj->SetActive(false);
}

void SoundControl::OnEnable() {
    // The edges are measured a frame later, to give the layout time to place the control.
    GameObjectExtension::RunNextFrame(*this, [this] { CalculateBounds(RectTransform::Of(Object())); });
    const auto audio = AudioManager::Instance();
    SetLevel(type == AudioType::SFX ? audio->SFXVolume() : audio->MusicVolume(), /*playSound=*/false);
}

void SoundControl::CalculateBounds(const RectTransform& rect) {
    const Rect onScreen = rect.ScreenRect();
    xMin = onScreen.Min().x;
    xMax = onScreen.Max().x;
}

void SoundControl::UpdatePress(const PointerEvent& event) {
    if (bars.empty()) {
        // The starting values have xMin above xMax, which marks edges not yet measured, as when a
        // press comes within the first frame.
        if (xMin > xMax) CalculateBounds(RectTransform::Of(Object()));
        SetLevel(InverseLerp(xMin, xMax, event.position.x), /*playSound=*/true);
        return;
    }
    // The bar under the finger and all before it light up; left of the first bar is silence.
    const auto reached = std::ranges::count_if(bars, [&](const Ref<Image>& bar) {
        return RectTransform::Of(bar->Object()).ScreenRect().Min().x <= event.position.x;
    });
    // With 10 bars and a press between the left edges of the fourth and the fifth, 4 are reached
    // and the level is 0.4.
    SetLevel(static_cast<float>(reached) / barLength(), /*playSound=*/true);
}

void SoundControl::SetLevel(float value, bool playSound) {
    // NaN counts as full volume and is caught before it can reach the rounding.
    const float stepped = UpdateBars(std::isnan(value) ? 1 : Clamp01(value));
    if (type == AudioType::SFX) {
        AudioManager::Instance()->SetSFXVolume(stepped);
    } else {
        AudioManager::Instance()->SetMusicVolume(stepped);
    }
    // Compared with the old level before that is overwritten, so a drag within one bar makes no
    // sound.
    if (playSound && !Approximately(stepped, level) && generalSettingsMenu) generalSettingsMenu->PlayButtonSound();
    level = stepped;
}

float SoundControl::UpdateBars(float value) {
    if (bars.empty()) return value;
    // With 10 bars 0.44 gives 4.4, so 4 bars light up and 0.4 is returned.
    const int lit = RoundToInt(value * barLength());
    for (int index = 0; index < std::ssize(bars); ++index) bars[index]->SetAlpha(index < lit ? 1 : kUnlitAlpha);
    return lit / barLength();
}

void SoundControl::IncrementLevel() {
    SetLevel(level + 1 / barLength(), /*playSound=*/true);
}

void SoundControl::DecrementLevel() {
    SetLevel(level - 1 / barLength(), /*playSound=*/true);
}

void SoundControl::SetColor(Color color) {
    for (const auto& bar : bars) bar->color = color;
}

}  // namespace game
