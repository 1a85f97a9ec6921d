#pragma once

#include <memory>
#include <vector>

#include "foundation/Prelude.h"
#include "items/ItemTypes.h"

namespace game {

/// A vector as it is written to a save file.
struct SVector3 {
    static void Describe(Type<SVector3>& type);

    float x = 0;
    float y = 0;
    float z = 0;
};

/// A rotation as it is written to a save file.
struct SQuaternion {
    static void Describe(Type<SQuaternion>& type);

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

/// The pose of one object that a tween module moves.
struct SaveModuleTweenObject {
    static void Describe(Type<SaveModuleTweenObject>& type);

    int index = 0;                ///< Position of the tween in its list.
    bool playOrPlayback = false;  ///< True for the play list.
    bool isSaved = false;
    SVector3 currentPosition;
    SQuaternion currentRotation;
    SVector3 currentScale;
    SVector3 originPosition;
    SQuaternion originRotation;
    SVector3 originScale;
};

/// The state of one tween module.
struct SaveModuleTween {
    static void Describe(Type<SaveModuleTween>& type);

    bool on = false;
    int genericTweenCount = 0;  ///< The record is rebuilt when the module has another number of tweens.
    std::vector<std::shared_ptr<SaveModuleTweenObject>> tweenObjects;
};

/// The state of one animation module.
struct SaveModuleAnimation {
    static void Describe(Type<SaveModuleAnimation>& type);

    bool on = false;
    int stateHash = 0;
    float time = 0;  ///< Normalised time within the state.
};

/// Room for item kinds with state of their own.
struct SaveCustom {
    static void Describe(Type<SaveCustom>& type);
};

/// The state of one item and its modules. Each list of ids is parallel to the list after it.
struct SaveDataItem {
    static void Describe(Type<SaveDataItem>& type);

    int clickCount = 0;
    Condition state = Condition::DEFAULT;
    std::vector<Condition> triggeredStates;
    bool isActive = true;
    bool hiddenMesh = false;
    bool colliderOn = true;
    std::shared_ptr<SaveCustom> custom;
    std::vector<int> boolModuleIds;
    std::vector<bool> boolModules;
    std::vector<int> intModuleIds;
    std::vector<int> intModules;
    std::vector<int> tweenModuleIds;
    std::vector<std::shared_ptr<SaveModuleTween>> tweenModules;
    std::vector<int> aniModuleIds;
    std::vector<std::shared_ptr<SaveModuleAnimation>> aniModules;
    int currentInventoryReceiverId = 0;
};

}  // namespace game
