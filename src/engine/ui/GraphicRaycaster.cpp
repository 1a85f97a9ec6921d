/*
 * Registers the component, whose whole behaviour sits in its header.
 */
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

REGISTER_COMPONENT(GraphicRaycaster);

}  // namespace engine
