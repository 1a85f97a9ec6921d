#pragma once

#include "foundation/pools/PoolObjectScript.h"

namespace game {

class Container;

/// The close-up slots of one tile, shown beside it in landscape.
class Layout : public PoolObjectUIScript {
public:
    static void Describe(Type<Layout>& type);

    /// Lists the containers below it.
    void OnLoaded() override;

    using PoolObjectUIScript::Activate;
    /// Also calls off a pending return to the pool.
    void Activate(Ref<SceneObject> parent, Vec2 position, bool setAsActive) override;
    /// Shows the layout and rebuilds the containers that the save lists.
    void ShowActiveContainers();
    /// Hides every container, and soon after returns the layout to its pool.
    void HideActiveContainers();
    void CollapseActiveContainers();
    Ref<Container> GetContainer(int id) const;

    /// The tile's id.
    int layoutId = 0;
    Ref<Container> ActiveBalloonContainer;
    std::vector<Ref<Container>> containers;
    std::vector<int> containerIds;
    int activeZoomCount = -1;

private:
    void Park();
};

}  // namespace game
