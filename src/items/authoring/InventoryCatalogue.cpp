/*
 * Collects the inventory entries from the inventory assets and from the tiles of all worlds, and
 * turns them into templates for icons and viewer models. StockShelf does this while a scene is
 * prepared and puts the templates on a shelf below the catalogue's object. OnLoaded then hands
 * them out to the two pools and relies on the shelf being there. Validate reports ids and names
 * that occur twice, as nothing before it drops duplicates.
 */
#include "items/authoring/InventoryCatalogue.h"

#include <set>

#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/base/Templates.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/ScenePreparation.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/InventoryItem.h"
#include "world/data/WorldFiles.h"

namespace game {

namespace {

constexpr const char* kEntryKey = "inventory";
constexpr const char* kShelf = "Templates";

// Judges the object before its templates are expanded, so an object that gets its entry from a
// template is known only by the name of that template.
bool MakesEntry(const Yaml& object) {
    const Yaml* used = object.Find("use");
    if (object.Has(kEntryKey)) return true;
    return used && used->IsScalar() && (used->AsString() == "items/pick-up" || used->AsString() == "items/view");
}

/// Expands one object of a file under the file's own names; a whole tile would take many times as long.
void TakeEntries(const Yaml& object, const Yaml& file, std::vector<Yaml>& entries) {
    Yaml excerpt = Yaml::Map(object.Where());
    for (const char* names : {"params", "let"}) {
        if (const Yaml* given = file.Find(names)) excerpt.Set(names, *given);
    }
    excerpt.Set("children", Yaml::List(object.Where())).Append(object);

    Yaml expanded = ExpandTemplates(excerpt);
    // Expansion can turn one object into several or into none with an entry, so each result is
    // checked. Entries further down are not looked for here; FindEntries reaches them itself, and
    // they are not taken twice.
    for (Yaml& made : expanded.Find("children")->Items()) {
        if (!made.Has(kEntryKey)) continue;
        Yaml entry = made.Take(kEntryKey);
        // An entry's own model goes first; the object's model is only a fallback.
        if (!entry.Has("model") && made.Has("model")) entry.Set("model", made["model"]);
        entries.push_back(std::move(entry));
    }
}

void FindEntries(const Yaml& node, const Yaml& file, std::vector<Yaml>& entries) {
    if (node.IsList()) {
        for (const Yaml& item : node.Items()) FindEntries(item, file, entries);
    } else if (node.IsMap()) {
        if (MakesEntry(node)) TakeEntries(node, file, entries);
        // Also descends into an object that has just given an entry, because its children may have
        // their own.
        if (const Yaml* children = node.Find("children")) FindEntries(*children, file, entries);
    }
}

Yaml Made(const std::string& recipe, const Yaml& entry) {
    Yaml arguments = Yaml::Map(entry.Where());
    arguments.Set("entry", entry);
    return ExpandTemplates(Assets::LoadRaw(recipe), arguments);
}

/// Gives the catalogue's object a shelf with the icon and the viewer model of every entry.
void StockShelf(Yaml& object, PreparedScene&) {
    // The step is offered other objects as well and must leave them unchanged.
    if (!object.Has("InventoryCatalogue")) return;
    // The shelf is inactive, so that the templates on it do not show up in the scene themselves.
    Yaml shelf = Yaml::Parse(fmt::format("{{name: {}, active: false, children: []}}", kShelf));
    Yaml& templates = *shelf.Find("children");
    for (const Yaml& entry : InventoryCatalogue::ReadEntries()) {
        entry.AllowKeys({"id", "name", "model", "children", "parts", "rotate", "text", "uses", "icon", "size",
                         "portrait", "class", "fields"});
        if (!entry.Has("model") && !entry.Has("children")) entry.Fail("an icon and a viewer model need a model");
        templates.Append(Made("items/parts/viewer-model", entry));
        // An entry with `icon: false` gets only a viewer model.
        if (Read(entry, "icon", true)) templates.Append(Made("items/parts/icon", entry));
    }
    Yaml children = object.Take("children");
    children.Append(std::move(shelf));
    object.Set("children", std::move(children));
}

}  // namespace

REGISTER_COMPONENT(InventoryCatalogue);

// Removing the key while objects are loaded does not take it from ReadEntries, which reads the
// tile files through Assets::LoadRaw.
ON_STARTUP {
    ScenePreparation::AddStep(&StockShelf);
    // The tile itself has no use for the entry.
    SceneLoader::AddRewriter([](Yaml& object) { object.Take(kEntryKey); });
}

void InventoryCatalogue::Describe(Type<InventoryCatalogue>& type) {
    type.Base<Component>()
        .Field("icons", &InventoryCatalogue::icons, Check::Required)
        .Field("viewerModels", &InventoryCatalogue::viewerModels, Check::Required);
}

std::vector<Yaml> InventoryCatalogue::ReadEntries() {
    std::vector<Yaml> entries;
    for (const std::string& asset : Assets::List("inventory")) {
        const Yaml listed = Assets::Load(asset);
        entries.insert(entries.end(), listed.Items().begin(), listed.Items().end());
    }
    for (const WorldFiles& world : WorldFiles::FindAll()) {
        // The file is passed twice: once as the node to walk down, and once whole, as the source
        // of `params` and `let` at any depth.
        for (const std::string& asset : world.tileAssets)
            FindEntries(Assets::LoadRaw(asset), Assets::LoadRaw(asset), entries);
    }
    return entries;
}

void InventoryCatalogue::OnLoaded() {
    for (SceneObject* made : Object().FindChild(kShelf)->Children()) {
        // The component tells the two kinds apart: with an InventoryItem it is an icon, and
        // anything else on the shelf must have a LayoutItem.
        const auto* icon = made->Get<InventoryItem>();
        SingleObjectByIntPool& pool = icon ? *icons : *viewerModels;
        // The two lists run in parallel: the id at an index belongs to the template at the same
        // index, so both must grow together.
        pool.templates.push_back(made);
        pool.objectIds.push_back(icon ? icon->refId : made->Require<LayoutItem>().refId);
    }
}

void InventoryCatalogue::Validate(AssetReport& report) const {
    std::set<int> ids;
    // Checking the viewer models is enough for the ids, since every entry makes one, while the
    // icon can be left out.
    for (size_t i = 0; i < viewerModels->objectIds.size(); ++i) {
        const int id = viewerModels->objectIds[i];
        if (!ids.insert(id).second)
            report.Add(Source(), fmt::format("there are two inventory entries with the id {}", id));
    }
    // An icon takes the drop of another of its name, which would use that one up.
    std::set<std::string> names;
    for (const auto& icon : icons->templates) {
        if (!names.insert(icon->Name()).second) report.Add(icon->Source(), "there are two icons named " + icon->Name());
    }
}

}  // namespace game
