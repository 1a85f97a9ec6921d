#pragma once

#include <array>

#include "minigames/NarratedMinigame.h"
#include "minigames/shared/PuzzleCamera.h"

namespace engine {
class Drawable;
class MeshRenderer;
}  // namespace engine

namespace game {

/// The control box in the boiler room: five lamps that the levers light one after the other, each in its lever's
/// colour. The right five in a row give the lift its power. In the dark its swatch and instructions are grey.
class BasementControlBox : public NarratedMinigame {
public:
    static constexpr int kLamps = 5;

    /// One lamp of the row, and the colour that solves it.
    struct ControlBoxLight {
        static void Describe(Type<ControlBoxLight>& type);

        Ref<MeshRenderer> LampRenderer;
        Ref<Drawable> GlowRenderer;
        int CorrectColorIndex = 0;
    };

    static void Describe(Type<BasementControlBox>& type);

    void Validate(AssetReport& report) const override;
    void OnStart() override;
    void Open() override;
    void OnFaderComplete() override;
    CursorType GetCursorType() override {
        return ClickablesUnderCursor > 0 ? CursorType::Inspect : CursorType::Default;
    }

    /// A lever's press.
    void UpdateLights(int colorIndex);
    void ResetLights();
    bool IsCorrectAnswer() const;
    void CloseAfterComplete();

    int LitLamps() const { return _currentLightIndex; }
    bool IsInteractable() const { return _isInteractable; }

    Ref<Drawable> SwatchGrayscaled;
    Ref<SceneObject> InstructionsGrey;
    Ref<SceneObject> InstructionsColor;
    std::vector<ControlBoxLight> Lights;
    std::vector<Color> PossibleColors = {Color(1, 1, 1, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    Ref<Drawable> BackgroundRenderer;
    Color DarkBackgroundColor;
    Color LitBackgroundColor;
    std::string TextRef = "APP_Basement_2B_trapdoor.Control case door";
    int ClickablesUnderCursor = 0;
    CameraPlacement placement;

protected:
    void SetInputBlocked(bool blocked) override { _isInteractable = !blocked; }

private:
    /// Unlit, as every opening begins.
    void DarkenLamps();
    void Light(ControlBoxLight& lamp, Color color);

    std::array<int, kLamps> _lightColorIndexes{};
    int _currentLightIndex = 0;
    bool _isInteractable = false;
};

}  // namespace game
