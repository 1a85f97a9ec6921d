#pragma once

#include "items/modules/ModuleCheck.h"

namespace game {

struct SaveDataItem;
class Tile;

/// One behaviour of an item or a tile, which belongs to some of the item's states and may have checks.
class Module : public Component {
public:
    static void Describe(Type<Module>& type);

    /// Finds the owning item and tile.
    void OnLoaded() override;

    virtual bool IsValid() { return CheckItemsValid(); }
    /// `index` is the place of this module's id in the list of its kind.
    virtual void LoadSave(SaveDataItem& /*record*/, int /*index*/) {}
    virtual void ResetModule() {}
    virtual void Trigger() {}
    virtual void InitializeFromSave() {}
    virtual void Play(PlayType playType) { playType == PlayType::PLAY ? ForcePlay() : ForcePlayback(); }
    virtual void ForcePlay(bool /*triggeredFromOtherItem*/) { Trigger(); }
    virtual void ForcePlay() { Trigger(); }
    virtual void ForcePlayback() { Trigger(); }

    bool BelongsTo(Condition state) const { return HasFlag(condition, state); }
    bool CheckItemsValid();
    /// A check on an item or a tile that is not loaded is answered from the save as far as it can be.
    bool CheckItemValid(int index);
    /// Whether every check held at the last evaluation.
    bool IsAllValid() const { return validCount == itemsToCheckCount; }
    Ref<Item> GetItemToCheck(int index) const;

    Condition condition = Condition::DEFAULT;
    /// Keys the module's saved values; divided by 10000 it gives the tile's id.
    int moduleId = 0;
    /// One check is enough; otherwise all must hold.
    bool OR = true;
    std::vector<ModuleCheck> checks;
    Ref<Item> item;
    Ref<Tile> tile;

protected:
    /// The owning item's record, created when absent; null for a tile's module.
    std::shared_ptr<SaveDataItem> ItemRecord() const;
    /// False, with a warning, unless entry `index` of a saved list is this module's.
    bool OwnsSavedEntry(const std::vector<int>& ids, size_t valueCount, int index) const;
    void WarnOfBadSave() const;

private:
    /// Remembers the items of this scene that the checks name, for preview mode.
    void FindItemsToCheck();

    int validCount = 0;
    int itemsToCheckCount = 0;
};

/// A module that fires at a set time of the item's play.
class TriggerTimeModule : public Module {
public:
    static void Describe(Type<TriggerTimeModule>& type);

    TriggerTime triggerTime = TriggerTime::Immediately;
    /// Also plays back at `reverseTriggerTime`.
    bool hasReverseAction = true;
    TriggerTime reverseTriggerTime = TriggerTime::BeforePlayback;
};

}  // namespace game
