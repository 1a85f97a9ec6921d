/*
 * Registers the three marker components that tag objects for filming.
 */
#include "devtools/Trailer.h"

namespace game {

REGISTER_COMPONENT(Trailer);
REGISTER_COMPONENT(TrailerActivater);
REGISTER_COMPONENT(TrailerDeactivater);

}  // namespace game
