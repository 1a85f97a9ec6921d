#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;
class Minigame;

/// The game scene's puzzles; an item opens one by its place in the list.
class Minigames : public Component, public SceneSingleton<Minigames> {
public:
    static void Describe(Type<Minigames>& type);

    /// The puzzle that is open, or opening or closing; empty when there is none.
    static Ref<Minigame> Opened();

    void OnCreate() override;
    void Open(int id, Ref<Item> parentItem);

    std::vector<Ref<Minigame>> minigames;
    int count = 0;
    /// The one opened last, also after it has closed.
    Ref<Minigame> Current;
    /// It is fully shown and playable.
    bool MinigameActive = false;
    /// From its opening until its close has completed.
    bool MinigameOpened = false;
};

}  // namespace game
