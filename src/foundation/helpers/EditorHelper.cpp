/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "foundation/helpers/EditorHelper.h"

namespace game {

REGISTER_COMPONENT(EditorHelper);

void EditorHelper::Describe(Type<EditorHelper>& type) {
    type.Base<Component>();
}

}  // namespace game
