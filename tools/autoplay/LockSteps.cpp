// Steps for the safe and the padlocks. They read only what the player sees: the drums, how each peg lies, and which
// number of a wheel stands at its notch.
#include "Sight.h"
#include "Steps.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "minigames/padlock/PadlockPeg.h"
#include "minigames/safe/SafeMom.h"

namespace autoplay {

namespace {

constexpr float kDegreesPerFrame = 13;
constexpr float kFingerRadius = 0.15f;
constexpr int kPegsInRow = 4;
constexpr int kWheels = 4;
constexpr int kNumbers = 10;
constexpr float kDegreesPerNumber = 36;
constexpr float kWheelSwipe = 0.06f;

Vec2 OnDial(float degrees) {
    const float angle = glm::radians(degrees);
    return Screen::Size() / 2.0f + Vec2(std::sin(angle), std::cos(angle)) * Screen::Size().y * kFingerRadius;
}

/// `dial 9 91 6` circles right, left and right without letting go, from a dial that has not been turned yet.
void Dial(Player& player, const Step& step) {
    Ref<SafeMom> safe;
    player.WaitUntil("the safe",
                     [&] { return (safe = Scenes::FindComponent<SafeMom>()) && !safe->isOpeningOrClosing; });
    float angle = 0;
    player.Press(OnDial(angle));
    for (size_t i = 0; i + 1 < step.words.size(); ++i) {
        const Text& drum = *safe->DisplayDigits.at(i);
        const std::string wanted = fmt::format("{:02}", step.Int(i + 1));
        player.WaitUntil("the number " + wanted, [&] {
            if (drum.text == wanted && drum.color == safe->SelectedColor) return true;
            angle += i % 2 == 0 ? kDegreesPerFrame : -kDegreesPerFrame;
            InputFeed::MovePointer(OnDial(angle));
            return false;
        });
    }
    player.Release();
}

/// The edges that a peg's line touches as seen from the front, clockwise from the top: "NE", "EW"...
std::string EdgesOf(const PadlockPeg& peg) {
    const SceneObject& face = *peg.Object().FindChild("Face");
    const int turns = static_cast<int>(std::lround(glm::degrees(std::atan2(face.Up().x, face.Up().y)) / 90)) + 4;
    const int first = turns % 4;
    const int second = (turns + (peg.canBeReversed ? 2 : 1)) % 4;
    return {"NESW"[std::min(first, second)], "NESW"[std::max(first, second)]};
}

/// `pegs 1 EW SW ES NW` taps the pegs of that row, from the left, until their lines join those edges.
void Pegs(Player& player, const Step& step) {
    for (int column = 0; column < kPegsInRow; ++column) {
        const std::string name = fmt::format("Peg{}", (step.Int(1) - 1) * kPegsInRow + column);
        const auto aim = [&] { return Sight::PointOnNamed(name); };
        player.WaitFor(name, aim);
        const Ref<PadlockPeg> peg = &Sight::Named(name).at(0)->Require<PadlockPeg>();
        for (int taps = 0; EdgesOf(*peg) != step.words.at(column + 2); ++taps) {
            if (taps == PadlockPeg::kOrientations) throw std::runtime_error(name + " never lies like that");
            player.Tap(name, aim);
            player.WaitUntil(name + " to stop turning", [&] { return !peg->isTurning; });
        }
    }
}

/// The number at a padlock wheel's notch, while the wheel is at rest on one.
std::optional<int> NumberAtNotch(const SceneObject& wheel) {
    const Vec3 up = wheel.LocalRotation() * kUp;
    const float steps = glm::degrees(std::atan2(-up.x, up.y)) / kDegreesPerNumber;
    if (std::abs(steps - std::round(steps)) > 0.03f) return std::nullopt;
    return (static_cast<int>(std::lround(steps)) % kNumbers + kNumbers) % kNumbers;
}

/// `wheels 2 7 0 4` swipes the wheels of the padlock in the viewer, from the left, until their notches show those
/// numbers: to the left for a number up, to the right for one down, whichever way round is shorter.
void Padlock(Player& player, const Step& step) {
    for (int index = 0; index < kWheels; ++index) {
        const std::string name = fmt::format("Model/Wheel{}", index);
        const auto aim = [&] { return Sight::PointOnNamed(name); };
        const int wanted = step.Int(index + 1);
        for (int swipes = 0;; ++swipes) {
            const Vec2 at = player.WaitFor(name, aim);
            const Ref<SceneObject> wheel = Sight::Named(name).at(0);
            std::optional<int> shown;
            player.WaitUntil(name + " to come to rest", [&] { return (shown = NumberAtNotch(*wheel)).has_value(); });
            if (*shown == wanted) break;
            if (swipes == kNumbers) throw std::runtime_error(name + " never shows " + std::to_string(wanted));
            const bool up = (wanted - *shown + kNumbers) % kNumbers <= kNumbers / 2;
            player.Press(at);
            player.GlideTo(at + Vec2((up ? -kWheelSwipe : kWheelSwipe) * Screen::Size().x, 0), 0.2f);
            player.Release();
            player.WaitUntil(name + " to turn", [&] { return NumberAtNotch(*wheel) != shown; });
        }
    }
}

}  // namespace

ON_STARTUP {
    AddVerb("dial", Dial);
    AddVerb("pegs", Pegs);
    AddVerb("padlock", Padlock);
}

}  // namespace autoplay
