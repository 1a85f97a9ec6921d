#pragma once

#include "foundation/Prelude.h"

namespace game {

class Item;

/// A wall piece that fades by its own materials and can show a cut-down stand-in.
class Wall : public Component {
public:
    static void Describe(Type<Wall>& type);

    virtual void SetCutoff(float globalAngle);
    /// Applies a visibility from 0 to 1.
    virtual void Cutoff(float value);

    Ref<Item> item;
    int orientation = 0;
    Ref<SceneObject> cutWall;
    bool lockWall = false;
    bool replacementWall = false;
    float cutoffPercent = 1;
    bool activeCutWall = true;
};

/// A corner post, which comes back a quarter turn before its wall.
class Pillar : public Wall {
public:
    static void Describe(Type<Pillar>& type);

    void SetCutoff(float globalAngle) override;
};

}  // namespace game
