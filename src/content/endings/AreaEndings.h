#pragma once

#include "content/endings/LevelEndAnimationObject.h"

namespace game {

/// What the endings of the suburbs, the hospital and the apartments have in common.
class AreaEndingAnimationObject : public LevelEndAnimationObject {
public:
    static void Describe(Type<AreaEndingAnimationObject>& type);

    /// Holds the player and clears the close-ups.
    virtual void StartCutscene();
    /// Lets the stain cover the screen. The player is released a while later, even if this object is gone by then.
    void CloseVignette();
};

/// The end of the suburbs.
class SuburbsEndingAnimationObject : public AreaEndingAnimationObject {
public:
    static void Describe(Type<SuburbsEndingAnimationObject>& type) { type.Base<AreaEndingAnimationObject>(); }
};

/// The end of the hospital, which closes a portrait close-up too.
class HospitalEndingAnimationObject : public AreaEndingAnimationObject {
public:
    static void Describe(Type<HospitalEndingAnimationObject>& type) { type.Base<AreaEndingAnimationObject>(); }

    void StartCutscene() override;
};

/// The end of the apartments, which first turns the tile to its front.
class AppartmentEndingAnimationObject : public AreaEndingAnimationObject {
public:
    static void Describe(Type<AppartmentEndingAnimationObject>& type) { type.Base<AreaEndingAnimationObject>(); }

    void StartCutscene() override;
};

}  // namespace game
