#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class Drawable;
}  // namespace engine

namespace game {

class Globe;

/// One star of a globe. Pressing it lights the lines of its constellation.
class GlobeButton : public Component {
public:
    static constexpr float StarlineFadeInTime = 1;
    static constexpr float StarlineFadeOutTime = 0.2f;

    static void Describe(Type<GlobeButton>& type);

    void OnCreate() override;
    void OnDisable() override;

    void Push();
    void Unpush();
    /// Lines that have finished lighting up have the pair judged.
    void ActivateStarLine(bool setActive);
    void OnPushEnd();
    void WrongAnswerfeedback();
    Routine FalseAnswerFlicker();
    /// Lets go and goes dark at once.
    void ResetButton();
    /// Lights the lines of a globe that was solved in an earlier visit.
    void ShowAsSolved();

    Ref<game::Globe> Globe;
    Ref<engine::Animator> Animator;
    Ref<Drawable> StarLine;
    bool IsCorrect = false;
    bool IsPushed = false;

private:
    void Release();
    /// Takes over from a fade that is under way.
    Tween FadeLine(float opacity, float seconds);
    void SetLineOpacity(float opacity);

    float _linesOpacity = 0;
    bool _isFlickering = false;
};

}  // namespace game
