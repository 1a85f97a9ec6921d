/*
 * Makes a layout out of a tile's own contents. OpenersOf gathers the modules that need a
 * container, and Build sorts them from left to right as seen on the screen, halves them and lets
 * Column write each side as text for the layout template. Once the template is instantiated, the
 * containers are found again by module id and given the models of their items.
 */
#include "items/authoring/DerivedLayout.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "items/Item.h"
#include "items/MeshObject.h"
#include "items/authoring/FittedModel.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleZoom.h"
#include "world/tiles/Tile.h"

namespace game {

namespace {

/// Where the module's item is on the screen at orientation 0, in any unit.
Vec2 Place(const Ref<Module>& opener) {
    const Vec3 at = opener->item->Focus().Position();
    // Only the order and the sign of x count, so no scaling is needed. A point at (3, 1, 1) gives
    // x = 2, right of the middle, and y = 6.
    return {at.x - at.z, at.x + at.z + 2 * at.y};
}

std::string Column(std::vector<Ref<Module>> openers) {
    // Negated so that the highest on the screen comes first; the stable sort keeps equal ones in
    // their earlier order.
    std::ranges::stable_sort(openers, {}, [](const Ref<Module>& opener) { return -Place(opener).y; });
    std::string slots;
    for (const auto& opener : openers)
        slots += fmt::format("{{id: {}, detail: {}}},", opener->moduleId, !opener.As<ModuleZoom>());
    return slots;
}

void ShowModelIn(Container& container, const Item& item) {
    const auto source = item.meshObject->mesh.As<MeshRenderer>();
    auto* fitted = container.layoutItem->Object().GetInChildren<FittedModel>(Inactive::Include);
    if (!source || !fitted) return;
    fitted->Object().GetOrAdd<MeshRenderer>().SetModel(source->GetModel());
    // Fit measures the model, so it has to run again after SetModel.
    fitted->Fit();
}

}  // namespace

std::vector<Ref<Module>> DerivedLayout::OpenersOf(const Tile& tile) {
    std::vector<Ref<Module>> openers;
    // Inactive items and the modules of all states count too, since a container may be needed only
    // later in play.
    for (const auto& item : tile.Object().GetAllInChildren<Item>(Inactive::Include)) {
        for (const auto& zoom : item->allModules.zoomModules) openers.push_back(zoom);
        for (const auto& interaction : item->allModules.interactionModules) {
            if (interaction->interactionObject.interactionType == InteractionType::OBJECT)
                openers.push_back(interaction);
        }
    }
    return openers;
}

Layout* DerivedLayout::Build(const Tile& tile, SceneObject& parent) {
    auto openers = OpenersOf(tile);
    if (openers.empty()) return nullptr;
    std::ranges::stable_sort(openers, {}, [](const Ref<Module>& opener) { return Place(opener).x; });
    // An odd one out goes to the side on which it stands.
    const size_t half = openers.size() / 2;
    // With five openers `half` is 2 and the middle one has index 2. If its x is negative the left
    // side gets three and the right two, otherwise two and three.
    const auto split = openers.begin() + half + (openers.size() % 2 == 1 && Place(openers[half]).x < 0 ? 1 : 0);
    const Yaml sides = Yaml::Parse(
        fmt::format("{{left: [{}], right: [{}]}}", Column({openers.begin(), split}), Column({split, openers.end()})));

    Layout& layout = SceneLoader::Instantiate("items/layout", &parent, sides).Require<Layout>();
    for (const auto& opener : openers) {
        const auto container = layout.GetContainer(opener->moduleId);
        if (container && container->layoutItem) ShowModelIn(*container, *opener->item);
    }
    return &layout;
}

}  // namespace game
