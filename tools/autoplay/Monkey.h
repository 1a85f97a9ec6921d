#pragma once

#include <set>

#include "Player.h"

namespace autoplay {

/// Plays at random. Throws on a logged error, and when a minute of sensible tries does not get the game back in hand.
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
    std::set<int> tilesSeen_;
};

}  // namespace autoplay
