/*
 * Says the text of an item state, as a balloon over the item or, for a story text, as a tile
 * monologue inside a cutscene. Trigger() first weighs whether this module may speak at all, then
 * hands over to Trigger(bool), which checks the clicked item and picks the way of showing. How
 * often a text was shown is kept on the LocalizationItem itself; that count goes into the save,
 * comes back through LoadSave, and silences one-shot and story texts.
 */
#include "items/modules/ModuleMonologue.h"

#include "core/localization/Language.h"
#include "core/localization/LocalizationItem.h"
#include "core/save/SaveManager.h"
#include "items/Item.h"
#include "items/Orientations.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/FloatingBalloons.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(ModuleMonologue);

void ModuleMonologue::Describe(Type<ModuleMonologue>& type) {
    type.Base<TriggerTimeModule>()
        .Shorthand("id")
        .Field("orientation", &ModuleMonologue::orientation)
        .Field("id", &ModuleMonologue::id, Check::TextKey)
        .Field("placeholder", &ModuleMonologue::placeholder)
        .Field("usePlaceholder", &ModuleMonologue::usePlaceholder);
}

// The placeholder item is built once and kept, so repeated calls return the same object. Its show
// count and the pointer comparison in Trigger() depend on that.
std::shared_ptr<LocalizationItem> ModuleMonologue::Localization() const {
    if (!usePlaceholder) return Language::GetItemOrKey(id);
    if (!placeholderItem) {
        placeholderItem = std::make_shared<LocalizationItem>();
        placeholderItem->id = placeholder;
    }
    return placeholderItem;
}

// A one-shot text stops being valid once its count is above 0. A story text still passes here and
// is held back in TellStory instead.
bool ModuleMonologue::IsValid() {
    if (orientation != OrientationType::All &&
        !Orientations::Allows(orientation, NavigationManager::Instance()->WorldOrientation())) {
        return false;
    }
    const auto text = Localization();
    return CheckItemsValid() && !(text->textType == TextType::Oneshot && text->showAmount > 0);
}

void ModuleMonologue::Trigger() {
    if (!item) return;
    // Of several texts that are valid at the tap, the first is the one said.
    const bool outspoken =
        triggerTime == TriggerTime::Immediately && item->localizationItem && item->localizationItem != Localization();
    // A story is exempt, so it is told even when another text already holds the item's
    // `localizationItem`.
    if (outspoken && Localization()->textType != TextType::Story) return;
    // The container's balloon is updated even when this text is not valid, and is told so through
    // the argument.
    if (item->HasActiveLayoutContainer()) return item->UpdateContainerBalloon(IsValid());
    // A portal has had its say before it fired.
    if (item->currentInteractionType == InteractionType::PORTAL && triggerTime == TriggerTime::Immediately) return;
    Trigger(/*simple=*/false);
}

void ModuleMonologue::Trigger(bool simple) {
    const auto controller = InteractionManager::Instance();
    const auto balloons = UIManager::Instance()->floatingBalloon;
    const bool hideAutomatically = !controller->triggerRemotePortal;
    if (simple) {
        return item ? balloons->Show(item, Localization(), hideAutomatically)
                    : balloons->ShowAt(Object(), Localization(), hideAutomatically);
    }

    if (!item || controller->ClickedItem != item || !IsValid()) return;
    // A plain placeholder leaves here, before the item's text is set or anything is saved.
    if (usePlaceholder) return balloons->Show(item, placeholder);
    const auto text = Localization();
    if (text->textType == TextType::Story) return TellStory(text);
    item->localizationItem = text;
    // An item that activates a layout gets no balloon here, yet its text is still set and its
    // count saved.
    if (!item->activatesLayout) balloons->Show(item, text, hideAutomatically);
    SaveManager::Instance()->SetInt(ItemRecord(), moduleId, text->showAmount);
}

void ModuleMonologue::TellStory(const std::shared_ptr<LocalizationItem>& text) {
    if (text->showAmount > 0) return;
    // The count is raised and saved before the cutscene starts, so a second call returns at the
    // check above.
    text->showAmount = 1;
    item->localizationItem = text;
    SaveManager::Instance()->SetInt(ItemRecord(), moduleId, text->showAmount);
    const auto ui = UIManager::Instance();
    ui->StartCutscene();
    tileMonologue = ui->ShowTileMonologue(text, /*preventShowHideEvent=*/true);
    tileMonologue->HandleEvent.Add(this, &ModuleMonologue::OnTileMonologueEvent);
}

// Only hiding ends the story. It drops the subscription made in TellStory and stops the cutscene
// that was started there, so the two methods have to stay paired.
void ModuleMonologue::OnTileMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    tileMonologue->HandleEvent.Remove(this, &ModuleMonologue::OnTileMonologueEvent);
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

void ModuleMonologue::LoadSave(SaveDataItem& record, int index) {
    if (!OwnsSavedEntry(record.intModuleIds, record.intModules.size(), index)) return;
    if (record.intModules[index] < 0) return WarnOfBadSave();
    Localization()->showAmount = record.intModules[index];
}

}  // namespace game
