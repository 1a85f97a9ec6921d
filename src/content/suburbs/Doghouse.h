#pragma once

#include "items/Item.h"
#include "world/tiles/Tile.h"

namespace engine {
class Drawable;
class RigidBody;
}  // namespace engine

namespace game {

/// The kennel as it breaks: the whole house gives way to its pieces, which fly from the blast and fade.
class DoghouseCrack : public Component {
public:
    static void Describe(Type<DoghouseCrack>& type);

    /// Gathers the shards under `cracked` when none are given.
    void OnLoaded() override;
    void Update() override;
    void Break();
    /// Fades one shard on a material of its own, so that nothing else that shares its look fades with it.
    Routine Fade(Ref<Drawable> mesh);

    /// Breaks it on the next frame.
    bool testy = false;
    Ref<Drawable> me;
    Ref<SceneObject> cracked;
    std::vector<Ref<RigidBody>> shards;
    std::vector<Ref<Drawable>> shardMesh;
    Ref<SceneObject> origin;
    float exploForce = 6;
    float fadeTime = 2;
};

/// The kennel that the dog will not leave. Once the dog is out, a storm takes it, and it becomes the way on.
class DoghouseItem : public Item {
public:
    static void Describe(Type<DoghouseItem>& type);

    void CustomAction() override;
    /// A storm cut short, by leaving for the menu or the sneak peek, lets the player go.
    void OnDisable() override;
    Routine PlayCutscene();
    void GotoPortal();

    /// The seconds the storm's turn takes for each quarter.
    static constexpr float kTurnTimePerQuarter = 2;

    Ref<DoghouseCrack> crack;
    Ref<SceneObject> storm;
    Ref<SceneObject> dogDoor;
    std::string breakAudioEvent;
    std::string stormAudioEvent;

private:
    /// Turns the short way to face the kennel, and waits for the turn to end.
    Routine TurnToTheKennel();

    bool playing = false;
    bool turned = false;
};

/// The kennel's tile. A storm that is due plays as the player arrives, however they come.
class GardenHome1BTile : public Tile {
public:
    static void Describe(Type<GardenHome1BTile>& type);

    void ReadyBetweenArrival() override;
    void ReadyAfterArrival() override;
    /// The storm goes no further than its tile: it fades as the player leaves by the wreck.
    void ReadyBeforeDeparture() override;

    Ref<DoghouseItem> Doghouse;

private:
    void PlayDueStorm();

    bool playedThisArrival = false;
};

}  // namespace game
