/*
 * Carries a tile through a visit. Build restores the saved counts, counts the visit and makes sure
 * that saveData exists, which SetTileMonologue later writes to. ReadyBeforeArrival chooses
 * tileMonologueIndex, and ReadyAfterArrival uses it when it runs the tile's action or monologue.
 * Item triggers and sounds play alongside these steps, while preview and idle display skip the
 * choice of a monologue.
 */
#include "world/tiles/Tile.h"

#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "core/save/SaveManager.h"
#include "devtools/SettingsManager.h"
#include "engine/physics/Collider.h"
#include "foundation/helpers/ExtTransform.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleSoundEffect.h"
#include "items/modules/ModuleTween.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/transitions/WorldSpawner.h"

namespace game {
namespace {

/// Nobody is playing, so nothing is told.
bool IsOnlyOnShow() {
    const auto utility = UtilityManager::Instance();
    return utility->previewmode || utility->expoIdleMode;
}

// The two outer phases, when the tile is not yet or no longer visited, only rewind tweens. The
// inner ones play, and there a play flag beats a playback flag if an item has both. The caller
// filters out TilePhase::None.
void PlayForPhase(Item& item, TriggerType flags, bool arrival, TilePhase phase) {
    if (phase == TilePhase::BeforeArrival || phase == TilePhase::AfterDeparture) {
        const bool before = phase == TilePhase::BeforeArrival;
        if (HasFlag(flags, before ? TriggerType::ResetBeforeArrive : TriggerType::ResetAfterDeparture)) {
            item.Mods().Reset<ModuleTween>();
        }
    } else if (HasFlag(flags, arrival ? TriggerType::PlayOnArrive : TriggerType::PlayOnDepart)) {
        item.Mods().PlayAll();
    } else if (HasFlag(flags, arrival ? TriggerType::PlaybackOnArrive : TriggerType::PlaybackOnDepart)) {
        item.Mods().PlaybackAll();
    }
}

}  // namespace

void Tile::OnCreate() {
    // In preview a nested tile goes dark and skips its save lookup and pool setup; a root tile
    // carries on.
    if (UtilityManager::Instance()->previewmode && Object().Parent()) {
        Object().SetActive(false);
        return;
    }
    saveData = SaveManager::Instance()->GetTileById(tileId, /*createIfNotExists=*/false);
    PoolObjectScript::OnCreate();
}

void Tile::Activate(Ref<SceneObject> parent, Vec3 position, bool setAsActive) {
    PoolObjectScript::Activate(parent, position, setAsActive);
    // This flag is shared by the whole game, so the tile activated last decides it.
    InteractionManager::Instance()->tileDragIsPossible = IsRotatable;
}

void Tile::Build(TileDataPtr data) {
    TileData = std::move(data);
    // The saved count must be in place before the increment: a save with 3 visits sets 3, the next
    // line makes it 4, and 4 is written back. The record is created only afterwards, so a first
    // visit has nothing to restore.
    if (saveData) HandleSave();
    ++TileData->visitCount;
    saveData = SaveManager::Instance()->GetTileById(tileId, /*createIfNotExists=*/true);
    saveData->visitCount = TileData->visitCount;

    if (!PlatformManager::IsPortrait()) {
        if (SettingsManager::Instance()->IsActive) {
            UIManager::Instance()->AddLayout(tileId, Object().Name());
        } else {
            UIManager::Instance()->AddLayout(tileId);
        }
    }
    // A pooled tile can come back turned from its last use. DidBuild runs last, so overrides find
    // saveData and the visit count ready.
    Object().SetLocalEuler(Vec3(0));
    SetWallCutoff();
    DidBuild();
}

void Tile::HandleSave() {
    TileData->visitCount = saveData->visitCount;
    // The two lists are parallel, and the shorter one sets the limit. Later entries for the same
    // monologue win: indices {0, 0} with amounts {1, 2} leave showAmount at 2. An index outside
    // the present list is ignored.
    for (size_t k = 0; k < std::min(saveData->mnlg.size(), saveData->mnlgShowAmount.size()); ++k) {
        const int index = saveData->mnlg[k];
        if (index >= 0 && index < std::ssize(monologues)) monologues[index]->showAmount = saveData->mnlgShowAmount[k];
    }
}

void Tile::InitiateItems() {
    for (const Ref<Item> item : allItems) {
        if (item) {
            Guarded(item.Get(), [item] { item->Initiate(); });
        } else {
            Log::Error("The item list on this tile [{}] is not up to date. Try 'Save Tile Scene' in menu",
                       Object().Name());
        }
    }
}

void Tile::SetupInputDragColliders() {
    const auto utility = UtilityManager::Instance();
    BoxCollider& move = *utility->dragMoveCollider;
    const Vec3 center = move.Center();
    const Vec3 size = move.Size();
    // Centring at half the height stands the box on its own origin: a height of 3.5 gives a centre
    // of 1.75 and a span of 0 to 3.5. Raising the object by dragToRotateTileHeight then starts the
    // move zone where the rotate zone ends.
    move.SetCenter({center.x, dragToMoveTileHeight / 2, center.z});
    move.SetSize({size.x, dragToMoveTileHeight, size.z});
    ExtTransform::LocalPositionY(move.Object(), dragToRotateTileHeight);
    ExtTransform::LocalPositionY(utility->dragRotateCollider->Object(), dragToRotateTileHeight);
}

void Tile::ReadyBeforeDeparture() {
    PlayTriggeredItems(false, TilePhase::BeforeDeparture);
    TriggerAudio(TileTriggerTime::OnDepart);
}

void Tile::ReadyAfterDeparture() {
    PlayTriggeredItems(false, TilePhase::AfterDeparture);
}

void Tile::ReadyBeforeArrival() {
    PlayTriggeredItems(true, TilePhase::BeforeArrival);
    TriggerAudio(TileTriggerTime::OnArrive);
    if (IsOnlyOnShow()) return;

    isArriving = true;
    // The call also stores the chosen index, or -1. Its result means that a preferred orientation
    // is checked only when a monologue is waiting.
    checkForPreferedOrientation = HasTileMonologue(tileMonologueIndex);
    if (!InheritStainVignette) UIManager::Instance()->StainVignette->SetCurrent(0);
}

void Tile::ReadyAfterArrival() {
    // With a tile action, the AfterArrival triggers are left to HandleTileAction, which may run
    // later as a callback. Playing them here too would start them twice.
    if (!tileAction) {
        PlayTriggeredItems(true, TilePhase::AfterArrival);
        if (!IsOnlyOnShow()) HandleTileMonologue();
    } else if (checkForPreferedOrientation) {
        PreHandleTileAction();
    } else {
        HandleTileAction();
    }
    ZoomDiscoveryManager::Instance()->LoadZoomHotspotsForTile(tileId);
    isArriving = false;
}

void Tile::UndoArrival() {
    isArriving = false;
}

void Tile::PreHandleTileAction() {
    int closest = -1;
    if (tileAction->IsOrientationPrefered(NavigationManager::Instance()->WorldOrientation(), closest)) {
        HandleTileAction();
        return;
    }
    // Called for its side effect alone: it renews tileMonologueIndex before the turn, and the
    // result is not needed.
    HasTileMonologue(tileMonologueIndex);
    // The action is handed over as a callback, to follow the turn to the closest preferred side.
    InteractionManager::Instance()->HandlePreferedOrientation(closest, Bind(this, &Tile::HandleTileAction),
                                                              kTurnTimePerSide, /*stopCutsceneAfter=*/true);
}

void Tile::HandleTileAction() {
    const InteractionObject& action = tileAction->interactionObject;
    if (action.interactionType == InteractionType::MONOLOGUE) {
        HandleTileMonologue();
    } else if (action.interactionType == InteractionType::ACTION) {
        TriggerAction();
    } else if (action.interactionType == InteractionType::PORTAL) {
        WorldSpawner& spawner = *InteractionManager::Instance()->spawner;
        // A spawner ignores the destination in its own action and fades to the start tile instead.
        if (isSpawner) {
            spawner.StartTransition({DataManager::Instance()->GetStartTile(), TransitionType::FADEOUTINFAST});
        } else {
            spawner.StartTransition(action);
        }
    }
    PlayTriggeredItems(true, TilePhase::AfterArrival);
}

void Tile::TriggerAction() {
    UIManager::Instance()->ShowLayout();
}

void Tile::PlayTriggeredItems(bool arrival, TilePhase phase) {
    for (const Ref<Item> item : triggeredItems) {
        const auto interaction = item->Interaction();
        if (interaction && phase != TilePhase::None) PlayForPhase(*item, interaction->triggerType, arrival, phase);
        // This notice does not depend on an interaction or its flags, so an item without an
        // interaction can still follow the phases.
        if (item->triggerOnTilePhaseChange) item->TilePhaseChange(phase);
    }
}

void Tile::TriggerAudio(TileTriggerTime triggerTime) {
    if (triggerTime == TileTriggerTime::During) return;
    for (const Ref<ModuleSoundEffect> sound : audio) {
        // A sound marked During is told of both arrival and departure, and triggerTime tells it
        // which one it is.
        if (sound->tileTriggerTime == triggerTime || sound->tileTriggerTime == TileTriggerTime::During) {
            sound->TriggerAudio(triggerTime, PlayType::BOTH);
        }
    }
}

bool Tile::HasTileMonologue(int& index) const {
    const auto found = std::ranges::find_if(monologues, [](Ref<ModuleMonologue> monologue) {
        // HandleSave has restored showAmount, so a monologue shown in an earlier session is passed
        // over. List order decides among the rest.
        return monologue->condition == Condition::DEFAULT && monologue->showAmount == 0 && monologue->IsValid();
    });
    index = found == monologues.end() ? -1 : static_cast<int>(found - monologues.begin());
    return index >= 0;
}

bool Tile::HasTileMonologue() const {
    // The second test matters because ReadyBeforeArrival returns early on show and can leave an
    // index from a former visit.
    return tileMonologueIndex >= 0 && !IsOnlyOnShow();
}

void Tile::HandleTileMonologue() {
    if (tileMonologueIndex < 0) {
        UIManager::Instance()->ShowLayout();
    } else {
        SetTileMonologue(tileMonologueIndex);
    }
}

void Tile::SetTileMonologue(int index) {
    ModuleMonologue& monologue = *monologues.at(index);
    tileMonologue = UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(monologue.id),
                                                             /*preventShowHideEvent=*/false, nullptr, 0);
    tileMonologue->HandleEvent.Add(this, &Tile::OnTileMonologueEvent);
    // The showing counts from the moment it opens, not when it closes. Both lists must grow
    // together, since HandleSave pairs them by position.
    ++monologue.showAmount;
    saveData->mnlg.push_back(index);
    saveData->mnlgShowAmount.push_back(monologue.showAmount);
}

void Tile::OnTileMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    // Unsubscribing before the close hook keeps a later hide of the same balloon from running it
    // again.
    tileMonologue->HandleEvent.Remove(this, &Tile::OnTileMonologueEvent);
    OnTileMonologueClose();
}

Ref<Item> Tile::GetItemById(int id) const {
    // Empty entries are skipped, and the first item wins if two share an id.
    const auto found = std::ranges::find_if(allItems, [id](Ref<Item> item) { return item && item->itemId == id; });
    return found == allItems.end() ? nullptr : *found;
}

void Tile::SetActivePlaceholders(bool active) {
    for (const Ref<Item> item : placeholders) {
        const auto interaction = item->Interaction();
        // Placeholders that are active by default keep their colliders as they are, whether a drag
        // starts or ends.
        if (interaction && !interaction->isDefaultActive) item->SetActiveCollider(active);
    }
}

}  // namespace game
