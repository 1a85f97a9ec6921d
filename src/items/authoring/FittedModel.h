#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Poses, centres and scales the models below it, so that any prop can serve as an icon or be held in the viewer.
class FittedModel : public Component {
public:
    static void Describe(Type<FittedModel>& type);

    void OnLoaded() override { Fit(); }
    void Fit();

    /// The longer side of what is seen, in the parent's units.
    float size = 1;
    /// In its place in portrait, where the viewer is narrow and things are tapped with a fingertip; 0 keeps `size`.
    float portraitSize = 0;
    /// Turns the model's broad side to the eye. Otherwise the object keeps its rotation.
    bool pose = true;
};

}  // namespace game
