#pragma once

#include "core/save/TutorialPhase.h"

namespace game {

/// What the tutorial needs to know of the game in one frame.
struct TutorialView {
    /// Reads the running game.
    static TutorialView Observe();

    bool portrait = false;
    /// The portrait close-up screen; never open in landscape.
    bool menuOpen = false;
    bool menuZooming = false;
    bool viewerShowing = false;
    bool inventoryOpen = false;
    bool dragging = false;
    bool boxCloseUpBuilt = false;
    bool keyCloseUpBuilt = false;
    bool facesKey = false;
    bool keyPlaceClicked = false;
    bool holdsKey = false;
    bool holdsEyepiece = false;
    bool onBedTile = true;
};

/// The phase that follows `phase`, or `phase` itself while the player has yet to do what it asks.
TutorialPhase NextTutorialPhase(TutorialPhase phase, const TutorialView& view);

}  // namespace game
