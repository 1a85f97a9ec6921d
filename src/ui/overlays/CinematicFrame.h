#pragma once

#include "foundation/Prelude.h"

namespace game {

class BorderFrame;

/// Slides a frame around the picture while the rule IsCinematicFrameVisible holds.
class CinematicFrame : public Component {
public:
    static void Describe(Type<CinematicFrame>& type);

    void OnCreate() override;
    void MoveBordersTo(float target);

    Ref<BorderFrame> border;
    float timeToMoveBorders = 1;
};

}  // namespace game
