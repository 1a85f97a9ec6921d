// What `expect` can ask.
#include "Sight.h"
#include "Steps.h"
#include "core/save/SaveData.h"
#include "core/save/SaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/services/Profile.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"

namespace autoplay {
namespace {

/// Compares a value of the slot, found by a path such as "house.hasUsedTelescope", as the file would spell it.
bool SavedValueIs(const Step& fact) {
    // Writing the whole slot as JSON and parsing that text again gives every value the spelling it
    // has in the file, and one way to look it up.
    const Yaml slot = Yaml::Parse(Json::Write(SaveManager::Instance()->currentSaveData), "the save");
    const Yaml* value = &slot;
    // Each key goes one level deeper: "house.hasUsedTelescope" looks up house first and then
    // hasUsedTelescope inside it.
    for (const std::string& key : Split(fact.Word(1), '.')) value = &(*value)[key];
    // Compared as text, so a flag is asked for as true and not as 1. The rest of the line is
    // taken, which allows values with spaces.
    return value->ToString() == fact.Rest(2);
}

bool ItemStateIs(const Step& fact) {
    // Outside the game the worlds are not asked at all. No item, for either reason, makes the fact
    // false and raises no error.
    const Ref<Item> item = Sight::IsInGame() ? WorldsManager::Instance()->GetItemById(fact.Int(1)) : nullptr;
    return item && EnumName(item->State()) == fact.Word(2);
}

bool ShowsText(const Step& fact) {
    // A part of a label's text is enough, and one matching label settles it.
    return std::ranges::any_of(Scenes::FindComponents<Text>(),
                               [&](Ref<Text> label) { return label->text.find(fact.Rest(1)) != std::string::npos; });
}

}  // namespace

// Ties each name to a check that reads the game afresh whenever it is asked. Word 1 is the first
// word after the fact's name, so "tile 902" compares 902 with the tile on show.
ON_STARTUP {
    AddFact("save", SavedValueIs);
    AddFact("state", ItemStateIs);
    AddFact("text", ShowsText);
    AddFact("scene", [](const Step& fact) { return Scenes::Main().Name() == fact.Word(1); });
    AddFact("tile", [](const Step& fact) { return Sight::TileId() == fact.Int(1); });
    AddFact("orientation",
            [](const Step& fact) { return NavigationManager::Instance()->WorldOrientation() == fact.Int(1); });
    AddFact("holding", [](const Step& fact) { return UIManager::Instance()->inventory->IsInInventory(fact.Int(1)); });
    AddFact("shown", [](const Step& fact) { return !Sight::Named(fact.Rest(1)).empty(); });
    AddFact("condition", [](const Step& fact) { return Sight::Is(Read<RuleCondition>(Yaml::Scalar(fact.Word(1)))); });
    AddFact("achievement", [](const Step& fact) { return Profile::Progress(fact.Word(1)) >= Profile::kComplete; });
    AddFact("preference", [](const Step& fact) { return Preferences::GetInt(fact.Word(1)) == fact.Int(2); });
    AddFact("sound", [](const Step& fact) { return std::ranges::count(Audio::Playing(), fact.Rest(1)) > 0; });
    AddFact("quitting", [](const Step&) { return Application::IsQuitting(); });
}

}  // namespace autoplay
