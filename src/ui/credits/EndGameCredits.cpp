/*
 * Adds a self-running roll to the credits that CreditsMenu builds, leaving both the start and the
 * playing state to its AutoCreditsScroll.
 */
#include "ui/credits/EndGameCredits.h"

#include "ui/credits/AutoCreditsScroll.h"

namespace game {

REGISTER_COMPONENT(EndGameCredits);

void EndGameCredits::Describe(Type<EndGameCredits>& type) {
    type.Base<CreditsMenu>().Field("CreditsScroller", &EndGameCredits::CreditsScroller, Check::Required);
}

void EndGameCredits::StartCredits() {
    CreditsScroller->StartCredits();
}

bool EndGameCredits::IsPlaying() const {
    return CreditsScroller->IsPlaying;
}

}  // namespace game
