/*
 * Refreshes the first page each time it is shown: Show counts the save files again and then
 * decides whether Continue is offered, which a demo never does.
 */
#include "ui/menu/MainMenu.h"

#include "core/save/SaveManager.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(MainMenu);

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Base<BaseMenu>()
        .Field("IsDemo", &MainMenu::IsDemo)
        .Field("ContinueButton", &MainMenu::ContinueButton, Check::Required)
        .Field("LoadGameButton", &MainMenu::LoadGameButton);
}

void MainMenu::Show() {
    BaseMenu::Show();
    saveFileCount = SaveManager::Instance()->GetSaveFileCount();
    if (LoadGameButton) LoadGameButton->SetActive(false);
    ContinueButton->Object().SetActive(!IsDemo && ContinueButtonVisable());
}

// Uses the count stored by the last Show, so it is current only after that. A completed game
// cannot be continued.
bool MainMenu::ContinueButtonVisable() const {
    if (saveFileCount <= 0) return false;
    // A header without a file name only pads the index.
    const auto last = SaveManager::Instance()->GetLastSave();
    return last && !last->fileName.empty() && !last->isCompleted;
}

}  // namespace game
