/*
 * Registers the tile type; its behaviour is Tile's own, unchanged.
 */
#include "content/hospital/PatientWingTile.h"

namespace game {

REGISTER_COMPONENT(PatientWingTile);

}  // namespace game
