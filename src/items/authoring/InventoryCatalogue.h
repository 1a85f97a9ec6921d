#pragma once

#include "foundation/Prelude.h"

namespace game {

class SingleObjectByIntPool;

/// Fills the pools of inventory icons and viewer models. They must be at hand while the world that they came from is
/// not loaded, so they are built from the `inventory` entries in the tiles' files and from assets/inventory/.
class InventoryCatalogue : public Component {
public:
    static void Describe(Type<InventoryCatalogue>& type);
    /// Every entry of the game, its templates expanded.
    static std::vector<Yaml> ReadEntries();

    void OnLoaded() override;
    void Validate(AssetReport& report) const override;

    Ref<SingleObjectByIntPool> icons;
    Ref<SingleObjectByIntPool> viewerModels;
};

}  // namespace game
