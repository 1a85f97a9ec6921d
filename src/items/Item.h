#pragma once

#include "items/InteractableItem.h"
#include "items/modules/Modules.h"
#include "world/tiles/TilePhase.h"

namespace engine {
struct AnimationEvent;
}  // namespace engine

namespace game {

class Container;
struct LocalizationItem;
class MeshObject;
struct MinigameResult;
struct SaveDataItem;

/// Whether a change is also written into the item's save record.
enum class Recording { Yes, No };

/// An interactive object of a tile. It is always in one state, and the modules of that state decide what a tap does.
/// Item.cpp holds its states and saving, ItemClick.cpp the tap, ItemHandOffs.cpp what it passes on to close-ups,
/// the viewer and the inventory, and ItemDrops.cpp what happens when something is dropped on it.
class Item : public InteractableItem {
public:
    static void Describe(Type<Item>& type);

    /// Derives the module lists and ids, the states, the collider and the focus.
    void OnLoaded() override;
    void Validate(AssetReport& report) const override;
    /// Builds the module sets and restores the item from the save. Its tile calls it; only the first call counts.
    void Initiate() override;
    /// Being created does not initiate an item.
    void OnCreate() override {}

    Condition State() const { return state; }
    void SetState(Condition newState);
    /// The modules of the current state; an item without states has an empty set.
    Modules& Mods();
    Modules& GetModules(Condition condition);
    /// The current state's interaction module; may be empty.
    Ref<ModuleInteraction> Interaction();
    bool HasModules() const { return !modules.empty(); }
    bool HasState(Condition condition) const { return modules.contains(condition); }
    bool StateExists() const;
    void ProcessModules();
    template <class T>
    void Trigger() {
        Mods().Trigger<T>();
    }

    /// The item's save record, created when absent.
    std::shared_ptr<SaveDataItem> SetSaveData();
    void LoadModuleSaves(const std::vector<int>& moduleIds);
    bool HiddenMesh() const;
    /// Recording also switches the item's object on.
    void SetHiddenMesh(bool hidden, Recording record = Recording::Yes);
    bool ActiveCollider() const;
    void SetActiveCollider(bool active, Recording record = Recording::Yes);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    bool InteractedFromTile() const { return _interactedFromTile; }
    bool HasEverBeenClicked() const { return clickCount > 0; }
    bool AnimationIsOn();
    bool ToogleIsOn();
    /// What close-ups frame and balloons point at: `focusTarget`, else the item's own object.
    SceneObject& Focus() const { return focusTarget ? *focusTarget : Object(); }

    bool IsInspectPossible() override;
    bool IsInteractableNow() override;
    bool IsInteractable() override;
    bool IsInteractableNowInPreferedOrientation();
    /// The tap: counts it, turns the tile when needed and leads to the full click.
    void Click(ClickCallback callback, bool fromTile) override;
    /// The full click: the main interaction, then the modules.
    void Click() override;
    void PreClick();
    void TriggerMainInteractions();
    void ReturnClick();
    /// Ends a pending tap and taps the item again in its current state.
    void TriggerMods(bool triggeredFromOtherItem);
    /// The same, keeping the portrait close-up of the item with that id open.
    void TriggerMods(int triggeredFromItemId);
    bool IsRelatedTo(Ref<Item> other);

    void PlayModules(bool back = false);
    void PlayModules(bool withTween, bool withAnimation, bool hasTileTurner, bool toggle, bool back);
    void TriggerTweens(bool toggle = true, bool back = false);
    void TriggerAnimation();
    void TriggerTurnTile();
    void TogglePlayEnd();
    void TurnTileEnd() { PlayEnd(); }
    void TeaseTweens(bool reset);
    void ResetTweens();

    void TriggerZoomContainer();
    void UpdateZoomOnConditionChanged(Modules& oldModules);
    void TriggerDetailContainer(bool withViewer);
    void UpdateContainerBalloon(bool isValid);
    void TriggerMonologue();
    bool HasActiveLayoutContainer() const;
    /// The text of the current state; null when it has none that is valid.
    std::shared_ptr<LocalizationItem> GetLocalization();
    /// The first value of that text.
    std::optional<std::string> GetStory();
    void ShowObjectViewer(Ref<Item> shown, int inventorySlot);
    void TriggerInventory();
    void ObjectViewerPeakAfterEvent(ShowHideEvent event);

    /// It is a placeholder, or has a receiver in its current state.
    bool TakesDrops();
    /// Whether a close-up that holds it should offer it to the player now.
    bool IsInReach();
    bool IsDragTarget() override;
    Ref<InteractableItem> CorrectTarget(Ref<InteractableItem> dragged, bool fromTile) override;
    bool isInventoryReceiverTarget(int sourceId);
    void DraggedOn(bool success, Ref<InteractableItem> dragged, bool fromTile) override;

    virtual void OnStateChange(Condition /*oldState*/, Condition /*newState*/) {}
    virtual void TriggeredClick();
    /// Runs on each tap of a state whose interaction module has `hasCustomAction`.
    virtual void CustomAction() {}
    virtual void LoadCustomSave() {}
    /// Answers a module's check of the kind `Custom`.
    virtual bool CustomCheck(int /*first*/, int /*second*/) { return true; }
    virtual void OpenMinigame();
    virtual void minigameCallback(const MinigameResult& /*result*/) {}
    /// Only called when `triggerOnTilePhaseChange` is set.
    virtual void TilePhaseChange(TilePhase phase);
    virtual void OnAnimationEnd() {}
    virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}
    virtual void OnAnimationEventWithId(int /*id*/) {}
    virtual void PlayStart() { FireSecondaryModules(TriggerTime::Immediately); }
    virtual void PlaybackStart() { FireSecondaryModules(TriggerTime::Immediately); }
    virtual void PlayEnd() { FireSecondaryModules(TriggerTime::AfterPlay); }
    virtual void PlaybackEnd() { FireSecondaryModules(TriggerTime::AfterPlay); }
    virtual void FeedbackInventoryAdded();
    /// The `ACTION` interaction.
    virtual void TriggerAction() {}
    /// A portal that names this item as its twin has fired.
    virtual void TriggeredFromTwinItem(Ref<Item> /*twin*/) {}
    /// Restores the item from its record; overrides call it first.
    virtual void HandleSave();
    virtual void HandleSaveAfter() {}
    /// Whether navigation offers this portal.
    virtual bool IsArrowVisible();

    /// Unique in the game; divided by 100 it gives the tile's id.
    int itemId = 0;
    int tileId = 0;
    Ref<MeshObject> meshObject;
    Ref<SceneObject> manipulator;
    /// Shown and hidden with the mesh.
    std::vector<Ref<SceneObject>> childObjects;
    std::vector<Condition> conditions;
    /// The shape of the derived collider; `NONE` and `CUSTOM` derive none.
    ColliderType colliderType = ColliderType::BOX;
    Ref<SceneObject> focusTarget;
    bool triggerOnTilePhaseChange = false;
    PingType pingType = PingType::PING;

    Modules allModules;
    Condition state = Condition::DEFAULT;
    /// The state of the last full click; `ANY` before the first.
    Condition activatedState = Condition::ANY;
    InteractionType currentInteractionType = InteractionType::NONE;
    /// A tap is being carried out; further taps are ignored.
    bool isInteracting = false;
    /// The last main interaction opened a close-up or the viewer, which shows the text in place of a balloon.
    bool activatesLayout = false;
    bool hasCustomAction = false;
    int clickCount = 0;
    int TriggeredFromItemId = -1;
    Ref<Container> layoutContainer;
    Ref<ModuleInventoryReceiver> currentInventoryReceiver;
    std::shared_ptr<LocalizationItem> localizationItem;
    std::shared_ptr<SaveDataItem> saveData;

private:
    void FireSecondaryModules(TriggerTime time);
    /// True when a text has come up, whose closing fires the portal.
    bool SpeakBeforePortal();
    void FirePortal();
    Ref<Item> OwnTargetFor(int draggedId);
    void OpenLandscapeZoom(ModuleZoom& zoom);
    void OpenPortraitZoom(ModuleZoom& zoom);
    bool ContinuesPreviousZoom() const;
    void RestoreModules();

    static inline Ref<Item> _previousZoomItem;

    std::map<Condition, Modules> modules;
    Modules noModules;
    Modules* modulesPerCondition = nullptr;
    Condition previousState{};
    ClickCallback clickCallback;
    int callbackIndex = 0;
    bool _interactedFromTile = true;
    bool isActive = true;
    bool switchedByModule = false;
};

}  // namespace game
