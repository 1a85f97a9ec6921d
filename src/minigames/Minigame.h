#pragma once

#include "foundation/Prelude.h"
#include "world/input/InputType.h"

namespace game {

class Fader;
class Item;

/// What a puzzle may report to the item that opened it.
struct MinigameResult {
    bool solved = false;
};

/// Base of the full-screen puzzles, which wait inactive in the game scene until an item opens them.
class Minigame : public Component {
public:
    static void Describe(Type<Minigame>& type);

    void OnCreate() override { Initialize(); }

    virtual void Initialize() {}
    virtual void Open();
    virtual void OnFaderComplete();
    virtual void OnOpenComplete() {}
    virtual void Close();
    virtual void CloseComplete();
    /// The back key asks with false, regained focus with true.
    virtual void BackButtonPressed(bool /*forceClose*/) { ForceClose(); }
    virtual void ForceClose() { Close(); }
    virtual CursorType GetCursorType() { return CursorType::Default; }

    /// The full-screen cover.
    Ref<Fader> fader;
    Ref<Item> parentItem;
    /// Where the automated test finds the item that opens it.
    int tileId = 0;
    int itemId = 0;
    float aspectRatio = 1;
};

}  // namespace game
