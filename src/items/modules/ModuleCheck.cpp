/*
 * Reads one written check into a ModuleCheck and translates its references when objects are
 * remapped. One key chooses the kind of check, while "of" names the subject and "is" the wanted
 * answer. The order of reading matters, since later keys overwrite or move what "of" supplied.
 */
#include "items/modules/ModuleCheck.h"

#include "engine/render/Drawable.h"

namespace game {

namespace {

/// One number is a least count; two are the bounds.
void ReadRange(const Yaml& node, ModuleCheck& check) {
    // A single 3 leaves maxCount at -1, so IsInRange accepts 3 and above; a list of 1 and 3
    // accepts 1 to 3.
    if (!node.IsList()) {
        check.minCount = node.AsInt();
        return;
    }
    if (node.Items().size() != 2) node.Fail("expected a number or two");
    check.minCount = node.Items()[0].AsInt();
    check.maxCount = node.Items()[1].AsInt();
}

}  // namespace

ModuleCheck ModuleCheck::FromYaml(const Yaml& node, ReadContext& context) {
    node.AllowKeys({"state", "visits", "clicks", "played", "active", "holding", "toggled", "custom", "hidden", "drawn",
                    "from", "of", "is"});
    using enum CheckItemType;
    ModuleCheck check;
    check.itemToCheckId = Read(node, "of", 0);
    check.boolToCheck = Read(node, "is", true);

    // Returns the key's value, or null when it is absent, and claims the check's kind. A second
    // kind in the same node, such as "clicks" beside "active", fails.
    const auto is = [&](const char* key, CheckItemType kind) {
        const Yaml* value = node.Find(key);
        if (value && check.checkItemType != None) node.Fail("a check asks one thing; write a list of them");
        if (value) check.checkItemType = kind;
        return value;
    };
    for (const auto& [key, kind] : {std::pair{"played", PlayType},
                                    {"active", Active},
                                    {"holding", Inventory},
                                    {"toggled", ToggleOn},
                                    {"hidden", Hidden}}) {
        // The value of these keys is itself the item's id and replaces one given by "of".
        if (const Yaml* id = is(key, kind)) check.itemToCheckId = id->AsString() == "self" ? 0 : id->AsInt();
    }
    if (const Yaml* state = is("state", Condition)) check.itemToCheckCondition = Read<game::Condition>(*state);
    if (const Yaml* range = is("clicks", ClickCount)) ReadRange(*range, check);
    if (const Yaml* range = is("custom", Custom)) ReadRange(*range, check);
    if (const Yaml* range = is("visits", VisitCount)) {
        ReadRange(*range, check);
        // For visits "of" means a tile: 12 moves to tileToCheckId, and itemToCheckId goes back to
        // 0.
        check.tileToCheckId = std::exchange(check.itemToCheckId, 0);
    }
    if (const Yaml* renderer = is("drawn", RendererEnabled)) {
        ReadValue(*renderer, ValueTypeOf<Ref<Drawable>>(), &check.rendererToCheck, &context);
    }
    if (const Yaml* place = is("from", ClickedInZoom)) {
        // The kind is ClickedInZoom by now, so "close-up" needs no change.
        if (place->AsString() == "tile")
            check.checkItemType = ClickedInTile;
        else if (place->AsString() != "close-up")
            place->Fail("expected tile or close-up");
    }
    return check;
}

void ModuleCheck::Remap(const Remapping& remap) {
    // Writing through the Handle base lets the untyped result replace a typed reference. The ids
    // are plain numbers and stay as they are.
    static_cast<Handle&>(rendererToCheck) = remap(rendererToCheck);
    static_cast<Handle&>(itemToCheck) = remap(itemToCheck);
}

}  // namespace game
