#pragma once

#include "foundation/pools/PoolObjectScript.h"
#include "items/ItemTypes.h"
#include "ui/UITriggeredItemData.h"
#include "world/data/TileData.h"
#include "world/tiles/TilePhase.h"

namespace game {

class Balloon;
class Item;
class ModuleInteraction;
class ModuleMonologue;
class ModuleSoundEffect;
enum class ShowHideEvent;
struct InteractionObject;
struct SaveDataTile;

/// One small room of a world. It waits in its world's pool until a slot builds it, and hears of every step of the
/// player's coming and going:
///
///  1. the leaving tile: ReadyBeforeDeparture
///  2. the arriving tile: Build, ReadyBeforeArrival
///  3. the leaving tile: ReadyAfterDeparture
///  4. the arriving tile: ReadyBetweenArrival (in fades only), ReadyAfterArrival
///
/// When a drag runs back after step 2, the arriving tile gets UndoArrival and ReadyAfterDeparture, and the other stays.
/// Tile.cpp holds these steps; the rest is in TileLoading.cpp, TilePortals.cpp and TileWalls.cpp.
class Tile : public PoolObjectScript {
public:
    /// The tile's name in one language.
    struct Test {
        static void Describe(Type<Test>& type);

        std::string a;
        std::string b;
    };

    static void Describe(Type<Tile>& type);

    /// Fills the lists of items and modules from what the tile holds, and prepares its walls for fading.
    void OnLoaded() override;
    void OnCreate() override;
    using PoolObjectScript::Activate;
    void Activate(Ref<SceneObject> parent, Vec3 position, bool setAsActive) override;

    /// Counts a visit and makes the tile ready to be shown at that place.
    void Build(TileDataPtr data);
    virtual void DidBuild() {}
    /// Runs inside Build, when the save already knows this tile.
    virtual void HandleSave();
    virtual void InitiateItems();
    virtual bool CustomCheck(int /*int1*/, int /*in2*/) { return true; }
    /// Takes the place of a move while `overrideNavButtons` is set.
    virtual void DirectionClick(int /*direction*/) {}
    virtual void TurnTile() {}
    virtual void SetupInputDragColliders();

    virtual void ReadyBeforeDeparture();
    virtual void ReadyAfterDeparture();
    virtual void ReadyBeforeArrival();
    /// In fades only, as the cover starts to lift.
    virtual void ReadyBetweenArrival() {}
    virtual void ReadyAfterArrival();
    /// The drag towards this tile ran back: undo what ReadyBeforeArrival did to the rest of the game. Sound loops
    /// need no care, since the spawner puts those back itself.
    virtual void UndoArrival();

    /// The portal's record with this place's override applied.
    virtual InteractionObject GetInteractionObject(const InteractionObject& clickedInteraction);
    static InteractionObject Redirect(const InteractionObject& clickedInteraction, const CoordinateObject& place);
    virtual void PreHandleTileAction();
    virtual void HandleTileAction();
    virtual void TriggerAction();
    virtual void OnTileMonologueClose() {}
    virtual bool IsBlockingInteractionWhileArriving() { return HasTileMonologue(); }

    /// Fades the walls for the current orientation, or for a view turned by that angle.
    void SetWallCutoff();
    virtual void SetWallCutoff(float globalAngle);
    void SetCutoffPerOrientation(float globalAngle, int orientation);

    void PlayTriggeredItems(bool arrival, TilePhase phase);
    void TriggerAudio(TileTriggerTime triggerTime);

    /// Finds the first monologue that is valid and was never shown; the index is -1 without one.
    bool HasTileMonologue(int& index) const;
    /// Whether one was chosen for this arrival.
    bool HasTileMonologue() const;
    void HandleTileMonologue();
    void SetTileMonologue(int index);
    void OnTileMonologueEvent(ShowHideEvent event);

    int GetVisitCount() const { return TileData ? TileData->visitCount : 0; }
    Ref<Item> GetItemById(int id) const;
    /// Switches the colliders of the drop targets, for as long as an inventory item is dragged.
    void SetActivePlaceholders(bool active);
    bool IsPortalItemAvailableInDirection(int direction) const;
    bool IsPortalItemAvailableInDirection(int direction, Ref<Item>& portalItem) const;
    bool IsHiddenPortalItemAvailableInDirection(int direction, Ref<Item>& portalItem) const;

    bool IsArriving() const { return isArriving; }
    void SetIsArriving(bool arriving) { isArriving = arriving; }

    int tileId = 0;
    /// The text key of the spot's short name, which the ways out that lead here show.
    std::string nameId;
    std::vector<Test> tileSaveName;
    int poolAmount = 1;
    /// Its portal action leads to the game's start tile.
    bool isSpawner = false;
    bool IsRotatable = true;
    bool canBeDraggedToTransition = true;
    /// Above the plinth's foot, a drag up to `dragToRotateTileHeight` turns the tile; the next stretch moves it.
    float dragToMoveTileHeight = 3.5f;
    float dragToRotateTileHeight = 0.78f;
    bool InheritStainVignette = false;
    bool includeInGame = true;
    int backupVersion = 0;
    /// Runs when the tile has arrived.
    Ref<ModuleInteraction> tileAction;
    bool usesFloor = true;
    float floorPositionY = 0;
    bool usesShadow = true;
    std::vector<Ref<Item>> allItems;
    std::vector<Ref<Item>> triggeredItems;
    std::vector<Ref<Item>> placeholders;
    bool hasWalls = false;
    std::vector<Ref<Item>> linkedItems;
    std::vector<int> linkedItemIds;
    bool hasLinkedItems = false;
    /// In order of priority. Saves refer to them by position.
    std::vector<Ref<ModuleMonologue>> monologues;
    int tileMonologueIndex = -1;
    std::vector<Ref<ModuleSoundEffect>> audio;
    /// One entry for each view orientation.
    std::vector<UITriggeredItemData> uiTriggeredItemData;
    Ref<Balloon> tileMonologue;
    TileDataPtr TileData;
    bool checkForPreferedOrientation = true;
    bool overrideNavButtons = false;
    std::shared_ptr<SaveDataTile> saveData;
    float cutoffPercent = 1;
    float cutoffPercentPillar = 1;

private:
    bool isArriving = false;
};

}  // namespace game
