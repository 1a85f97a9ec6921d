/*
 * Keeps snow playing while a routine switches the trails on for playTime and off for waitTime.
 * Disabling stops the routine, and enabling starts it afresh with a gust.
 */
#include "foundation/effects/SnowStorm.h"

namespace game {

REGISTER_COMPONENT(SnowStorm);

void SnowStorm::Describe(Type<SnowStorm>& type) {
    type.Base<Component>()
        .Field("waitTime", &SnowStorm::waitTime)
        .Field("playTime", &SnowStorm::playTime)
        .Field("emissionFade", &SnowStorm::emissionFade)
        .Field("snow", &SnowStorm::snow)
        .Field("trails", &SnowStorm::trails)
        .Field("snowEmission", &SnowStorm::snowEmission)
        .Field("trailEmission", &SnowStorm::trailEmission);
}

void SnowStorm::OnCreate() {
    // This test stands for the trails too: whenever `snow` is set, `trails` must be set as well.
    if (!snow) return;
    snow->Stop();
    trails->Stop();
}

void SnowStorm::OnEnable() {
    if (!snow) return;
    snow->Play();
    StartRoutine(WeatherCycle());
}

Routine SnowStorm::WeatherCycle() {
    trails->Play();
    while (true) {
        co_await WaitSeconds(playTime);
        trails->Stop();
        co_await WaitSeconds(waitTime);
        trails->Play();
        // Gives up a frame on every turn, even when both times are 0.
        co_await NextFrame();
    }
}

}  // namespace game
