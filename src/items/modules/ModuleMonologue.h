#pragma once

#include "foundation/ShowHideBehaviour.h"
#include "items/modules/Modules.h"

namespace game {

class Balloon;
struct LocalizationItem;

/// The text of a state, or one of a tile's monologues.
class ModuleMonologue : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Monologue;
    static void Describe(Type<ModuleMonologue>& type);

    bool IsValid() override;
    void LoadSave(SaveDataItem& record, int index) override;
    void Trigger() override;
    /// The simple form shows the text whatever the checks say. The full form speaks only for the clicked item.
    void Trigger(bool simple);
    void OnTileMonologueEvent(ShowHideEvent event);
    /// The text in the current language, or the placeholder dressed as one.
    std::shared_ptr<LocalizationItem> Localization() const;

    OrientationType orientation = OrientationType::All;
    std::string id;
    std::string placeholder;
    bool usePlaceholder = false;
    /// How often the tile has shown this as its monologue.
    int showAmount = 0;

private:
    void TellStory(const std::shared_ptr<LocalizationItem>& text);

    Ref<Balloon> tileMonologue;
    mutable std::shared_ptr<LocalizationItem> placeholderItem;
};

}  // namespace game
