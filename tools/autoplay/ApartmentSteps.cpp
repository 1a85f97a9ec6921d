// Steps for the apartments' puzzles. They read the game only to aim and to wait: which way a side of the toy block
// faces, where its peg stands, what a wheel shows and whether a puzzle is still open.
#include "Sight.h"
#include "Steps.h"
#include "engine/render/Camera.h"
#include "minigames/controlbox/BasementControlBox.h"
#include "minigames/maquette/MaquetteShuffle.h"
#include "minigames/maquette/MaquetteSignNumber.h"
#include "minigames/maquette/TreehouseMaquette.h"
#include "minigames/toyblock/ToyBlock.h"
#include "minigames/toyblock/ToyBlockPeg.h"

namespace autoplay {
namespace {

/// Of the screen's width: a turn of the block by a few degrees.
constexpr float kNudge = 0.012f;
constexpr int kMostNudges = 60;
/// How squarely a side must face the player before its peg is swiped.
constexpr float kSquarely = 0.93f;
/// Of the screen's height, quick enough to step a peg once.
constexpr float kSwipe = 0.07f;

Vec2 Towards(char step) {
    switch (step) {
        case 'U': return {0, 1};
        case 'R': return {1, 0};
        case 'D': return {0, -1};
        case 'L': return {-1, 0};
        default: throw std::runtime_error(std::string("a peg goes U, R, D or L, not ") + step);
    }
}

/// Turns the block by little drags along the floor until that side faces the player.
void TurnToSide(Player& player, const ToyBlock& block, int side) {
    const SceneObject& face = *block.Pegs.at(side)->Object().Parent();
    const Vec2 floor = Screen::Size() * Vec2(0.5f, 0.1f);
    for (int nudge = 0; nudge < kMostNudges; ++nudge) {
        const Vec3 outwards = -face.Forward();
        if (-outwards.z > kSquarely) return;
        const float along = -Sign(outwards.x) * kNudge * Screen::Size().x;
        player.Drag(floor, floor + Vec2(along, 0), 0.2f);
    }
    throw std::runtime_error("the block does not turn that side to the front");
}

/// `block A LUUDDRRUU` turns that side of the toy block to the front and swipes its peg up, right, down and left.
void Block(Player& player, const Step& step) {
    const auto block = WaitForPuzzle<ToyBlock>(player);
    const std::string& letter = step.Word(1);
    const int side = letter.size() == 1 ? letter[0] - 'A' : -1;
    if (side < 0 || side >= ToyBlock::kSides) throw std::runtime_error("the block's sides are A to D");
    TurnToSide(player, *block, side);
    const Ref<ToyBlockPeg> peg = block->Pegs.at(side);
    for (const char move : step.Word(2)) {
        const Vec2 at = player.WaitFor("the peg", [&] { return Sight::PointOnCollider(peg->Object()); });
        player.Press(at);
        player.GlideTo(at + Towards(move) * kSwipe * Screen::Size().y, 0.1f);
        player.Release();
        player.WaitUntil("the peg to stop", [&] { return !peg->IsUpdating; });
    }
}

/// `wheels 0 5 1 0` taps each wheel of the sign until it shows that digit.
void Wheels(Player& player, const Step& step) {
    const auto sign = WaitForPuzzle<MaquetteShuffle>(player);
    player.WaitUntil("the sign to face the player",
                     [&] { return Approximately(sign->MinigameCamera->orthographicSize, sign->CameraSizeOnSign); });
    for (size_t i = 0; i + 1 < step.words.size() && i < sign->NumberPads.size(); ++i) {
        const Ref<MaquetteSignNumber> wheel = sign->NumberPads[i];
        const std::string name = wheel->Object().Name();
        for (int taps = 0; wheel->CurrentNumber() != step.Int(i + 1); ++taps) {
            if (taps == 10) throw std::runtime_error(name + " never shows that digit");
            player.Tap(name, [&] { return Sight::PointOnCollider(wheel->Object()); });
            player.Wait(0.25f);
        }
    }
}

/// `levers red blue white green red` pulls the control box's levers in that order.
void Levers(Player& player, const Step& step) {
    static const std::vector<std::string> kColors = {"white", "red", "green", "blue"};
    WaitForPuzzle<BasementControlBox>(player);
    for (size_t i = 1; i < step.words.size(); ++i) {
        const auto color = std::ranges::find(kColors, step.Word(i));
        if (color == kColors.end()) throw std::runtime_error("the levers are white, red, green and blue");
        const std::string name = fmt::format("Lever{}", color - kColors.begin());
        player.Tap(name, [&] { return Sight::PointOnNamed(name); });
        player.Wait(0.3f);
    }
}

/// `model` waits while the treehouse model sets the pieces just dropped on it, until it has closed by itself.
void Model(Player& player, const Step&) {
    player.WaitUntil("the treehouse model to open",
                     [] { return Minigames::Opened().As<TreehouseMaquette>() != nullptr; });
    player.WaitUntil("the treehouse model to close", [] { return !Minigames::Opened(); });
}

}  // namespace

ON_STARTUP {
    AddVerb("block", Block);
    AddVerb("wheels", Wheels);
    AddVerb("levers", Levers);
    AddVerb("model", Model);
}

}  // namespace autoplay
