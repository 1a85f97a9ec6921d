#pragma once

#include <deque>

#include "items/InteractionObject.h"
#include "world/transitions/DragTileData.h"
#include "world/transitions/TransitionObject.h"

namespace game {

class TileHandler;
class TileMover;

/// A change of tile that waits its turn, with the portal or the drag that caused it.
struct TransitionQueueObject {
    TransitionObject transition;
    std::optional<InteractionObject> interaction;
    DragTileDataPtr dragTileData;
};

/// Every change of tile goes through here. The changes are queued and played one after another.
class WorldSpawner : public Component {
public:
    static void Describe(Type<WorldSpawner>& type);

    void initiate();
    /// Queues the first change, to the start tile.
    void spawn();
    void clear() {}

    /// A portal to a world that is already queued is dropped.
    void StartTransition(TransitionObject transition, const InteractionObject* interaction = nullptr,
                         DragTileDataPtr dragTileData = nullptr);
    /// Follows a portal.
    void StartTransition(const InteractionObject& interaction);
    /// False when the player cannot go in that grid direction.
    bool StartDragTo(int direction, DragTileDataPtr dragTiledata);
    void StartJumpTo(int direction);
    /// The change that is playing counts.
    int GetQueuedTransitionsCount() const { return static_cast<int>(transitionQueue.size()); }

    void BuildTileWithEnvironment(Ref<TileHandler> tileHandler, TileDataPtr tileData, bool animated,
                                  bool removeUnusedAssets);
    void BuildEnvironmentForTile(Ref<TileHandler> tileHandler, TileDataPtr tileData, bool animated);
    /// The direction is the one in which the map slides; -1 for none.
    void MoveNavigationMinimap(int direction, const TileDataPtr& from, const TileDataPtr& to);
    void UpdateSaveWithNewLocation(const TileDataPtr& tileData);

    void TransitionBeforeComplete();
    void TransitionComplete();

    Ref<TileMover> mover;
    Ref<TileHandler> tileHandler1;
    Ref<TileHandler> tileHandler2;
    bool IsTransitionFading = false;

private:
    /// Plays the first entry that can be played, and drops those before it.
    void HandleTransitionQueue();
    void PopQueue();

    // The kinds of change, in WorldSpawnerTransitions.cpp.
    void Play(const TransitionQueueObject& entry);
    void PlayJump(const TransitionQueueObject& entry, const TileDataPtr& from);
    void PlayFade(const TransitionQueueObject& entry, const TileDataPtr& from);
    void PlayDrag(const TransitionQueueObject& entry, const TileDataPtr& from);
    Routine PlayShift(TransitionQueueObject entry, TileDataPtr from);
    Routine PlayWater(TransitionQueueObject entry, TileDataPtr from);
    void BuildDestination(const TransitionQueueObject& entry);
    void SwapInPlace(const TransitionQueueObject& entry, const TileDataPtr& from);

    std::deque<TransitionQueueObject> transitionQueue;
    /// For each entry, the world its portal names; empty without a portal.
    std::deque<std::string> transitionQueueNames;
    int _tilesWoSaveCounter = 0;
    bool _hasSpawnded = false;
};

}  // namespace game
