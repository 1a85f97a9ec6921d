/*
 * Opens the scene's puzzles by their index in a list and remembers the current one. OnCreate
 * switches the puzzles off, and Open later wakes one through its own Open.
 */
#include "minigames/Minigames.h"

#include "items/Item.h"
#include "items/balloons/FloatingBalloons.h"
#include "minigames/Minigame.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(Minigames);

void Minigames::Describe(Type<Minigames>& type) {
    type.Base<Component>().Field("minigames", &Minigames::minigames);
}

Ref<Minigame> Minigames::Opened() {
    const auto registry = RegisteredInstance();
    // Current outlives the close, so the flag decides whether it still counts.
    return registry && registry->MinigameOpened ? registry->Current : nullptr;
}

void Minigames::OnCreate() {
    ClaimInstance();
    count = static_cast<int>(minigames.size());
    for (const auto& minigame : minigames) {
        if (minigame) minigame->Object().SetActive(false);
    }
}

void Minigames::Open(int id, Ref<Item> parentItem) {
    if (id < 0 || id >= std::ssize(minigames) || !minigames[id])
        return Log::Error("There is no minigame number {}", id);
    // Current, the flag and the parent item are set first, so an override of Open can already read
    // them.
    Current = minigames[id];
    MinigameOpened = true;
    Current->parentItem = parentItem;
    Current->Open();
    const auto balloon = UIManager::Instance()->floatingBalloon;
    if (balloon->IsShowing()) balloon->Hide();
}

}  // namespace game
