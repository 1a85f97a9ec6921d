#pragma once

#include "ui/credits/CreditsMenu.h"

namespace game {

class AutoCreditsScroll;

/// The credits that roll by themselves after the ending.
class EndGameCredits : public CreditsMenu {
public:
    static void Describe(Type<EndGameCredits>& type);

    void StartCredits();
    bool IsPlaying() const;

    Ref<AutoCreditsScroll> CreditsScroller;
};

}  // namespace game
