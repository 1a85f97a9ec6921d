#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// A row of dots that light up one after another, to say that there is more to read.
class Dots : public Component {
public:
    static void Describe(Type<Dots>& type);

    /// When scene data lists no dots, they are the images of the children.
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void StartAnimation();
    void StopAnimation();
    Color MainColor() const { return mainColor; }
    void SetMainColor(Color color);

    bool animated = false;
    std::vector<Ref<Image>> dots;
    /// Optional; lights with the first dot.
    Ref<Image> arrow;
    bool isAnimating = false;
    /// Seconds from one dot to the next, and with all of them lit.
    float aniSpeed = 0.2f;
    float pauseSpeed = 0.8f;

private:
    Routine Blink();
    void Light(size_t count);

    Color mainColor = Color::Black();
    RoutineId blinking;
};

}  // namespace game
