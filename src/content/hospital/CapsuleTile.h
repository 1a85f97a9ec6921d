#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// A tile where the organ's capsule can land. It shows the capsule, and its close-up, only when the save says the
/// capsule lies here.
class CapsuleTile : public Tile {
public:
    static void Describe(Type<CapsuleTile>& type);

    void ReadyBeforeArrival() override;
    virtual void ShowCorrectCapsule();
    /// The player has picked the capsule up: it lies nowhere, and the close-up on its spot closes.
    void FlagCapsuleAsTaken();

    /// The capsule lying here.
    Ref<Item> CapsuleRetriever;
    /// The close-up on it.
    Ref<Item> CapsuleZoom;

protected:
    void HideCapsule();

private:
    /// Closes the close-up on the spot for good, until a capsule lands here again: with the capsule gone it would show
    /// a bare floor and still say that the capsule lies there.
    void CloseSpot();
};

/// The lady, with the fuse in her open hand until a capsule takes it.
class HospMainFemaleStatueTile : public CapsuleTile {
public:
    static void Describe(Type<HospMainFemaleStatueTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> StuckCapsuleFiller;
};

/// The gentleman, whose head can be raised into the line of fire and shot off.
class HospMainMaleStatueTile : public CapsuleTile {
public:
    static void Describe(Type<HospMainMaleStatueTile>& type);

    void ReadyBeforeArrival() override;

    void RaiseStatueHead();
    void FlagDiaAsTaken();
    /// Turns to the statue and keeps the player held.
    void TurnToStatue();

    Ref<SceneObject> InTactStatue;
    Ref<SceneObject> BrokensStatue;
    Ref<Item> IntactHeadZoom;
};

/// The courtyard's tree, with the drip bag caught in it.
class HospMainTreeTile : public CapsuleTile {
public:
    static void Describe(Type<HospMainTreeTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> PlasmaBagHanging;
    Ref<SceneObject> PlasmaBagOnFloor;
    Ref<Item> HangingZoom;
};

/// The boarded door of the patient wing.
class HospMainPatientWingEntranceTile : public Tile {
public:
    static void Describe(Type<HospMainPatientWingEntranceTile>& type);

    void ReadyBeforeArrival() override;

    Ref<SceneObject> PlanksIntact;
    Ref<SceneObject> PlanksBroken;
    Ref<Item> PlanksInteraction;
};

}  // namespace game
