#pragma once

#include "world/input/InputBehaviour.h"

namespace game {

class MaquetteShuffle;

/// One number wheel of the sign. A press and a release step it by one: up, unless the finger went up.
class MaquetteSignNumber : public InputBehaviour {
public:
    static void Describe(Type<MaquetteSignNumber>& type);

    void OnCreate() override;
    void OnStart() override;
    void HandleStartDrag() override;
    void HandleStopDrag() override;

    void ChangeNumber(int newNumber, bool checkCombo);
    int CurrentNumber() const { return _currentNumber; }

    Ref<MaquetteShuffle> Minigame;
    /// Its place in the save's list of numbers.
    int Index = 0;
    int CorrectNumber = 0;
    /// Its angle about y when it shows 0.
    float ZeroRotation = 180;
    Ref<SceneObject> selectObj;

private:
    Vec2 _startPos{0};
    bool _isDragging = false;
    int _currentNumber = 0;
};

}  // namespace game
