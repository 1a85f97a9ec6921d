#pragma once

#include "foundation/relays/AnimationObject.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// The microwave's clip: its display counts down in minutes and seconds while the plate turns.
class MicrowaveAnimationObject : public AnimationObject {
public:
    static void Describe(Type<MicrowaveAnimationObject>& type);

    void StartCountDown(float sec);
    /// What the display shows for that many seconds: 75 is "01:15".
    static std::string Format(float sec);

    Ref<Text> DisplayText;
    /// How long one second of the display lasts.
    float VirtualSecondDuration = 1;

private:
    Routine CountDown();

    float _currSec = 0;
};

}  // namespace game
