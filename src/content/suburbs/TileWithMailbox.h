#pragma once

#include "world/tiles/Tile.h"

namespace engine {
class MaterialProperties;
class MeshRenderer;
}  // namespace engine

namespace game {

struct MailboxData;
class StreetsMailboxPlaceholderItem;

/// A house of the street, whose mailbox wants the carved figures of the family that lived there. With all of them in
/// it, it opens, the figures take their colour, and the save keeps it open.
class TileWithMailbox : public Tile {
public:
    static constexpr int kMailboxes = 4;

    static void Describe(Type<TileWithMailbox>& type);

    void Validate(AssetReport& report) const override;
    /// Unless they are listed, the renderers that fade are those of the figures that its placeholders can show.
    void OnLoaded() override;
    void InitiateItems() override;
    /// The figures of a completed mailbox are in colour, also after a fade cut short.
    void ReadyBeforeArrival() override;

    /// After a drop of `lastPlaced`: records what each placeholder holds and opens the mailbox when that is its
    /// solution. A completed mailbox only records.
    virtual void CheckMailbox(int lastPlaced, bool fromTile);
    void LoadMailboxData();
    /// Takes note that the placeholder at that index has given its figure back.
    void ClearPlaceholder(const StreetsMailboxPlaceholderItem& placeholder);
    void SetFigurineColor(float colorPercentage);
    /// As last set: 0 is grey, 1 in full colour.
    float FigurineColor() const;
    Routine TurnFigurinesToColor();
    /// This mailbox's record, fitted to its placeholders; none when `MailboxIndex` names no mailbox.
    MailboxData* Record();

    int MailboxIndex = -1;
    std::vector<Ref<StreetsMailboxPlaceholderItem>> figurePlaceholders;
    std::vector<int> correctInventoryIds;
    std::vector<Ref<MeshRenderer>> RenderersToAffect;
    Ref<Item> mailbox;
    float FadeSpeed = 1;

protected:
    /// How many placeholders hold a figure of `wanted`, each figure counted once.
    int CountHeld(const std::vector<int>& wanted) const;
    /// Writes what the placeholders hold into the record.
    void WriteHeld(MailboxData& record) const;

private:
    bool IsIndexValid() const { return MailboxIndex >= 0 && MailboxIndex < kMailboxes; }

    float _transparency = 0;
    std::shared_ptr<MaterialProperties> _propBlock;
};

}  // namespace game
