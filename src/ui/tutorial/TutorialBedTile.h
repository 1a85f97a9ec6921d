#pragma once

#include "core/environment/EndingLook.h"
#include "engine/animation/Curve.h"
#include "ui/acts/ActStartTile.h"

namespace game {

/// Where a new game opens: the stain draws back, the first title card plays and the tutorial begins.
class TutorialBedTile : public ActStartTile {
public:
    static void Describe(Type<TutorialBedTile>& type);

    void ReadyBetweenArrival() override;
    void ReadyAfterArrival() override;
    void TriggerAction() override;
    void OnTileMonologueClose() override;

    /// Once per save.
    void StartTutorial();
    void SetFadeFromLevelEndingEnvironment();
    /// 1 is the look of the level endings, 0 that of the house.
    void UpdateEnvironmentTransition(float f);

    Curve StainInterpolation;

private:
    void EndEnvironmentTransition();

    EndingLook look;
};

}  // namespace game
