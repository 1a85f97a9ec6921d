#pragma once

#include "foundation/ShowHideBehaviour.h"
#include "minigames/FadeInMinigame.h"

namespace game {

class Balloon;

/// A puzzle that Wren talks over. It cannot be played or left while her balloon is up.
class NarratedMinigame : public FadeInMinigame {
public:
    static constexpr float kBalloonZoomTime = 0.5f;

    static void Describe(Type<NarratedMinigame>& type);

    /// The back key only points at a balloon that is showing.
    void BackButtonPressed(bool forceClose) override;
    /// Closes even during the intro.
    void ForceClose() override;
    virtual void OnTileMonologueEvent(ShowHideEvent event);
    /// Hands the puzzle to the player.
    virtual void OnTileMonologueClose();

    Ref<Balloon> tileMonologue;

protected:
    virtual void SetInputBlocked(bool blocked) = 0;

    /// In place of OnFaderComplete's own steps: tells the text at the first opening in this game scene, if there is
    /// one.
    void RevealWithIntro(const std::string& textKey);
    /// Holds the puzzle until OnTileMonologueEvent hears the balloon hide.
    void ShowBalloon(const std::string& textKey, float zoomTime = kBalloonZoomTime);
    bool IsBalloonShowing() const;
    /// Hides a balloon that is showing, without OnTileMonologueClose to follow.
    void DismissBalloon();
    void StopListeningToBalloon();

    bool _hasSeenMonologue = false;
};

}  // namespace game
