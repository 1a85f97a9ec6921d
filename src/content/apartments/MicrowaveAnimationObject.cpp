/*
 * Runs a display down to zero in a routine, one step per virtual second.
 */
#include "content/apartments/MicrowaveAnimationObject.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(MicrowaveAnimationObject);

void MicrowaveAnimationObject::Describe(Type<MicrowaveAnimationObject>& type) {
    using Self = MicrowaveAnimationObject;
    type.Base<AnimationObject>()
        .Field("DisplayText", &Self::DisplayText, Check::Required)
        .Field("VirtualSecondDuration", &Self::VirtualSecondDuration)
        .Method("StartCountDown", &Self::StartCountDown);
}

std::string MicrowaveAnimationObject::Format(float sec) {
    // The fraction is cut off and negatives become zero: 75.9 gives "01:15" and -0.5 gives
    // "00:00".
    const int whole = std::max(0, static_cast<int>(sec));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void MicrowaveAnimationObject::StartCountDown(float sec) {
    _currSec = sec;
    StartRoutine(CountDown());
}

Routine MicrowaveAnimationObject::CountDown() {
    while (true) {
        DisplayText->SetContent(Format(_currSec));
        // Checked after drawing, so the zero is shown: from 2 the display reads 00:02, 00:01,
        // 00:00 with two waits between.
        if (_currSec <= 0) co_return;
        co_await WaitSeconds(VirtualSecondDuration);
        _currSec -= 1;
    }
}

}  // namespace game
