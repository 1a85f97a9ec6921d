#pragma once

#include "items/Item.h"

namespace game {

/// A toolbox that is tied shut and holds a wrench.
class ToolBox : public Component {
public:
    static void Describe(Type<ToolBox>& type);

    /// Plays the rope's reaction in its present state.
    void HideRopeMesh();
    void SetWrenchActive() { wrench->SetParent(&*wrenchContainer); }

    Ref<Item> RopeItem;
    Ref<SceneObject> wrenchContainer;
    Ref<SceneObject> wrench;
};

/// Passes the events of the toolbox's clips on.
class ToolBoxEvents : public Component {
public:
    static void Describe(Type<ToolBoxEvents>& type);

    void SetWrenchActive() { box->SetWrenchActive(); }

    Ref<ToolBox> box;
};

/// The toolbox as an item: it has the scissors cut its rope.
class ToolboxItem : public Item {
public:
    static void Describe(Type<ToolboxItem>& type);

    void StartRopeCuttingSequence() { StartRoutine(RopeCuttingSequence()); }
    Routine RopeCuttingSequence();

    Ref<ToolBox> toolbox;
    Ref<Item> ScizorZoom;
};

}  // namespace game
