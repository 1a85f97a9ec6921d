/*
 * Relays named calls from the lift's clip to the basement tile and runs the lift's hum itself.
 * Light and sparks go to the tile, which holds the particles and the light's tween, while the loop
 * is started and stopped here under one event path.
 */
#include "content/apartments/BasementElevatorAnimationHelper.h"

#include "content/apartments/BasementElevatorTile.h"
#include "core/audio/Loops.h"

namespace game {

REGISTER_COMPONENT(BasementElevatorAnimationHelper);

void BasementElevatorAnimationHelper::Describe(Type<BasementElevatorAnimationHelper>& type) {
    using Self = BasementElevatorAnimationHelper;
    type.Base<Component>()
        .Field("tile", &Self::tile, Check::Required)
        .Field("ElevatorAudio", &Self::ElevatorAudio, Check::AudioEvent)
        .Method("TurnLightOff", &Self::TurnLightOff)
        .Method("PlaySparks", &Self::PlaySparks)
        .Method("StartElevatorAudio", &Self::StartElevatorAudio)
        .Method("StopElevatorAudio", &Self::StopElevatorAudio);
}

void BasementElevatorAnimationHelper::TurnLightOff() {
    tile->TurnLightOff();
}

void BasementElevatorAnimationHelper::PlaySparks() {
    tile->ShowSparks();
}

void BasementElevatorAnimationHelper::StartElevatorAudio() {
    // A fade of 0, so the hum is there at once.
    Loops::Start(ElevatorAudio, 0);
}

void BasementElevatorAnimationHelper::StopElevatorAudio() {
    // OnDisable calls this too, so it can run when the clip has already stopped the hum or never
    // started it.
    Loops::Stop(ElevatorAudio);
}

}  // namespace game
