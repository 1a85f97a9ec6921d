#pragma once

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace engine {
class Drawable;
}  // namespace engine

namespace game {

class Item;

enum class CheckItemType {
    None,
    Condition,
    VisitCount,
    ClickCount,
    PlayType,
    Active,
    Inventory,
    ToggleOn,
    Custom,
    Hidden,
    RendererEnabled,
    ClickedInZoom,
    ClickedInTile
};

/// One thing that must hold for a module to fire. docs/authoring.md lists the short forms in which it is written.
struct ModuleCheck {
    static ModuleCheck FromYaml(const Yaml& node, ReadContext& context);
    void Remap(const Remapping& remap);

    bool IsInRange(int count) const {
        return count >= minCount && (count <= maxCount || (maxCount == -1 && minCount >= 0));
    }

    CheckItemType checkItemType = CheckItemType::None;
    /// 0 stands for the module's own item.
    int itemToCheckId = 0;
    /// The item of that id in the module's own scene, found at load: in preview mode it answers for an item that the
    /// worlds do not have loaded.
    Ref<Item> itemToCheck;
    /// 0 stands for the module's own tile.
    int tileToCheckId = 0;
    Ref<Drawable> rendererToCheck;
    /// The bounds of a count (-1 leaves the top open), or the arguments of a custom check.
    int minCount = 0;
    int maxCount = -1;
    Condition itemToCheckCondition = Condition::DEFAULT;
    bool boolToCheck = true;
};

}  // namespace game
