#pragma once

#include <set>

#include "Player.h"

namespace autoplay {

/// Plays at random. Throws on a logged error, when a minute of sensible tries does not get the game back in hand, and
/// when no input has changed anything the player can see or keep for a minute of play.
class Monkey {
public:
    Monkey(Player& player, int seed) : player_(player), random_(seed) {}

    /// Plays for at least this many frames, and says where it has been.
    std::string Play(int frames);

private:
    bool Chance(float odds) { return random_.Value() < odds; }
    /// One frame, in which the focus may go or a stray key or button may come down.
    void Tick();
    void Idle(int mostFrames);
    void Stroke(Vec2 from, const Aim& to, MouseButton button = MouseButton::Left);
    void Tap(std::optional<Vec2> point, MouseButton button = MouseButton::Left);

    void Act();
    void DragFromInventory();
    void LookAway();
    /// Ends the run as closing the window does, and launches the game again.
    void Relaunch();
    void EnterGame();
    void RegainControl();
    /// Once random input has long had no effect, the ways out that a player would try first.
    void TryTheWaysOut();
    /// What a player's input can change: where they are, what shows, what they hold and what the game keeps.
    static size_t Fingerprint();

    template <class T>
    std::optional<Vec2> OnAny(std::vector<T> candidates, const std::function<std::optional<Vec2>(const T&)>& aim);
    Vec2 Anywhere();
    std::optional<Vec2> OnItem();
    std::optional<Vec2> OnButton();
    std::optional<Vec2> OnCollider();

    Player& player_;
    /// Its own stream, so that the game's draws do not depend on the monkey's.
    RandomStream random_;
    int framesOutOfHand_ = 0;
    int framesWithoutEffect_ = 0;
    size_t lastFingerprint_ = 0;
    std::set<int> tilesSeen_;
};

}  // namespace autoplay
