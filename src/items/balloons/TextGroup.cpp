/*
 * Registers a plain data component and binds its four fields to the names they are loaded by.
 */
#include "items/balloons/TextGroup.h"

namespace game {

REGISTER_COMPONENT(TextGroup);

void TextGroup::Describe(Type<TextGroup>& type) {
    type.Base<Component>()
        .Field("id", &TextGroup::id)
        .Field("index", &TextGroup::index)
        .Field("group", &TextGroup::group)
        .Field("text", &TextGroup::text);
}

}  // namespace game
