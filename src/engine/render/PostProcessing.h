#pragma once

#include "engine/render/PostProfile.h"
#include "engine/scene/Component.h"

namespace engine {

/// Finishes the picture of the camera on the same object with a profile. Several stack, in one pass.
class PostProcessing : public Component {
public:
    static void Describe(Type<PostProcessing>& type);

    /// May be none.
    std::shared_ptr<PostProfile> profile;
};

}  // namespace engine
