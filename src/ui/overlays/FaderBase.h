#pragma once

#include <span>

#include "engine/tween/Ease.h"
#include "foundation/Prelude.h"

namespace engine {
class Graphic;
}  // namespace engine

namespace game {

/// One number that drives the alpha of interface graphics, and the tweens that move it.
class FaderBase : public Component {
public:
    static void Describe(Type<FaderBase>& type);

    /// Starts at the alpha that the first graphic was given.
    void OnCreate() override;

    float Current() const { return current; }
    /// Maps 0..1 onto the opacity range, without clamping.
    void SetCurrent(float value);
    /// Recolours the graphics at `minOpacity`; Current stays as it is.
    void SetFaderColor(Color color);

    /// Switches the object on. A tween that is still running goes on beside the new one: stop it first.
    void tween(float to, float time, float delay = 0, Action onComplete = {}, Ease tweenType = Ease::Linear,
               bool isTimeUnscaled = false);
    void tween(float to, float time, Action onComplete) { tween(to, time, 0, std::move(onComplete)); }
    void StopTween();
    void updateCurrent(float value) { SetCurrent(value); }

    Color faderColor;
    float minOpacity = 0;
    float maxOpacity = 1;

protected:
    virtual std::span<const Ref<Graphic>> Graphics() const = 0;

private:
    float current = 1;
};

}  // namespace game
