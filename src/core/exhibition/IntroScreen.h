#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The title card between two visitors of an exhibition, which leads back into the game.
class IntroScreen : public Component {
public:
    static void Describe(Type<IntroScreen>& type);
    void OnStart() override;

    /// In exhibition mode a new game begins. Otherwise the loaded game goes on: nobody's progress is thrown away.
    void Begin();

private:
    bool _hasBegun = false;
};

}  // namespace game
