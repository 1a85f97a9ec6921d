#pragma once

#include "core/camera/CameraZoomSettings.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Text;
}  // namespace engine

namespace game {

class Fader;
class WorldScaler;

/// The title card that opens an act, with the act's first tile framed inside it.
class ActTitleUI : public Component {
public:
    static void Describe(Type<ActTitleUI>& type);

    void OnStart() override;

    /// Sets the card up behind the fade.
    void Prepare(CameraZoomSettings zoomSettings, bool useGradient, const std::string& textId, bool zoomsFirst);
    /// Plays the prepared card. InstantHide ends it without calling `onDone`.
    void Show(CameraZoomSettings zoomSettings, bool goBackToNormalZoom, Action onDone);
    /// Counts only once the description is fully in.
    void PressButton();
    void InstantHide();
    bool IsShown() const { return isInTitleScreen; }

    /// After a change of language.
    void UpdateText();
    void SetActText(const std::string& textId);

    Ref<SceneObject> underPostProcessingContainer;
    Ref<Text> actText;
    Ref<Text> actNameText;
    Ref<Text> actTimelineText;
    Ref<Text> PortraitDescriptionText;
    Ref<Text> LandscapeDescriptionText;
    Ref<Text> SwitchDescriptionText;
    Ref<Fader> tileHider;
    std::vector<Ref<Graphic>> backgroundColor;
    std::vector<Ref<Graphic>> accentColor;
    std::vector<Ref<CanvasGroup>> titleGroup;
    std::vector<Ref<CanvasGroup>> descriptionGroup;
    Ref<CanvasGroup> foregroundContents;
    Ref<CanvasGroup> backgroundContents;
    Ref<WorldScaler> worldScaler;
    Ref<Button> PortraitButton;
    Ref<Button> LandscapeButton;
    Ref<Button> SwitchButton;

    float timeToZoomOutTile = 0;
    float timeBeforeFadeInTitle = 0;
    float timeToFadeInTitle = 0;
    float timeBeforeFadeInTile = 0;
    float timeToFadeInTile = 0;
    float timeBeforeFadeInDescription = 0;
    float timeToFadeInDescription = 0;
    float timeToFadeOut = 0;
    float timeBetweenForeAndBackgroundFadeOut = 0;
    float timeToZoomIn = 0;

private:
    void TakeWorldColors(bool useGradient);
    void ShowPartsOfLayout();
    void Remove();
    Routine Play(CameraZoomSettings zoomSettings, bool goBackToNormalZoom, Action onDone);
    Routine ZoomOutFromTile(CameraZoomSettings zoomSettings);
    Routine FadeIn();
    Routine FadeOut();

    bool pressedButton = false;
    bool isInTitleScreen = false;
    bool zoomsFirstFromTile = false;
    std::string _currentTextId;
};

}  // namespace game
