#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace game {

enum class SplashScreenType { BOTH, LANDSCAPE, PORTRAIT };

/// One splash page: a background colour and the logos that fade in on it.
struct CustomSplashScreen {
    static void Describe(engine::Type<CustomSplashScreen>& type);

    SplashScreenType Type = SplashScreenType::BOTH;
    Color BackgroundColor;
    Ref<SceneObject> Parent;
    std::vector<Ref<Graphic>> Graphics;
};

/// Plays the splash pages. From the second run on, a tap skips a page.
class SplashScreens : public Component {
public:
    static void Describe(Type<SplashScreens>& type);

    void OnCreate() override;
    void Update() override;

    /// Calls back as the last page ends, while the background still fades out.
    void Play(Action callback);
    void Skip();
    void ResetSplashScreens();
    void SetGraphicAlphas(float alpha);
    void SetBackgroundColor(Color color);

    Ref<Image> Background;
    /// Out of sight behind the pages and slow to draw for the first time, so it is off until a page stands still.
    Ref<SceneObject> Scenery;
    std::vector<CustomSplashScreen> Screens;
    float TimeChangingColor = 3;
    float TimeFadingLogos = 1;
    float TimeShowingLogos = 3;
    bool isActive = false;

private:
    void ShowScenery(bool shown);
    Routine SplashRoutine();
    Routine SingleSplashRoutine(bool skipBackground);

    CustomSplashScreen _activeSplash;
    Action _activeCallback;
    bool _skippedSplashLoop = false;
    RoutineId _currentSplashLoop;
};

}  // namespace game
