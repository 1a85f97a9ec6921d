#pragma once

#include "foundation/Prelude.h"

/// How the walls between the camera and the room get out of the way.
namespace game::WallFading {

/// From 0, hidden, to 1, shown, for the wall on that side of a tile turned by `globalAngle`.
float WallVisibility(float globalAngle, int orientation);
/// A pillar stands between its wall and the next, and shows while either of them does.
float PillarVisibility(float globalAngle, int orientation);
/// The last fifth of a fade is skipped, so that nothing faint hangs in front of the room.
float Opacity(float visibility);

/// Gives the fading materials to the models on a wall's layer and to those of the pillars. False without any.
bool Prepare(SceneObject& tile);

}  // namespace game::WallFading
