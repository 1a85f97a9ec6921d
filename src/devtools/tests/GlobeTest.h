#pragma once

#include "devtools/tests/MinigameTest.h"

namespace game {

class Globe;
class GlobeButton;

/// Presses every wrong pair of stars on the open globe, then the right pair, and takes the key.
class GlobeTest : public MinigameTest {
public:
    static void Describe(Type<GlobeTest>& type);

    void Test() override;
    Routine ButtonPusher();

    std::vector<Ref<GlobeButton>> buttons;
    Ref<Globe> globeGame;

private:
    /// Judges the pair that is pressed, as the globe does once its lines have lit.
    void CheckAnswer();
};

}  // namespace game
