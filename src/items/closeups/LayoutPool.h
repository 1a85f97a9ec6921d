#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Where a world's close-up layouts wait while their tiles are not on show.
class LayoutPool : public Component {
public:
    static void Describe(Type<LayoutPool>& type);

    /// Lists the layouts of its scene and derives one for each tile that has close-ups but no layout.
    /// It must come after the tiles in the scene.
    void OnLoaded() override;
    void OnCreate() override;
    void OnDestroy() override;

    int GetLayoutIndex(int layoutId) const;
    bool ContainsLayout(int layoutId) const { return GetLayoutIndex(layoutId) >= 0; }

    std::string World;
    std::vector<int> LayoutIds;
    std::vector<Ref<SceneObject>> LayoutObjects;
};

}  // namespace game
