#pragma once

#include "foundation/Prelude.h"

namespace game {

class Telescope;

/// The one thing in a telescope's view that has something to say when it is tapped.
class TreehouseText : public Component {
public:
    static void Describe(Type<TreehouseText>& type);

    void HandleClick();

    std::string TreehouseTextId = "looking through telescope.treehouse";
    Ref<Telescope> Minigame;
};

}  // namespace game
