/*
 * Registers the component and describes its profile field, which is also its shorthand.
 */
#include "engine/render/PostProcessing.h"

namespace engine {

REGISTER_COMPONENT(PostProcessing);

void PostProcessing::Describe(Type<PostProcessing>& type) {
    type.Base<Component>().Field("profile", &PostProcessing::profile).Shorthand("profile");
}

}  // namespace engine
