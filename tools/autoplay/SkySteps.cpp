/*
 * Adds the verbs for the telescope and the globe. Both wait until their puzzle can be played, look
 * up a part by its object's name and drag from the middle of the screen until that part is in
 * view. DragUntilThere runs the strokes, while each verb supplies a function that measures afresh
 * before every stroke which way is left to go.
 */
#include "Sight.h"
#include "Steps.h"
#include "engine/render/Camera.h"
#include "minigames/globe/Globe.h"
#include "minigames/globe/GlobeButton.h"
#include "minigames/telescope/ApearingStarLines.h"
#include "minigames/telescope/Telescope.h"

namespace autoplay {
namespace {

// The direction is asked before each stroke, so the star must be in view after at most 19 of them.
constexpr int kMostStrokes = 20;
/// Of the screen's shorter side.
constexpr float kStroke = 0.2f;

template <class Part>
Ref<Part> PartNamed(const Minigame& puzzle, const std::string& name) {
    for (const Ref<Part> part : puzzle.Object().GetAllInChildren<Part>()) {
        if (part->Object().Name() == name) return part;
    }
    throw std::runtime_error("this puzzle has no star called " + name);
}

/// Drags from the middle of the screen in the direction that `wanted` gives, until it gives none.
void DragUntilThere(Player& player, const Aim& wanted) {
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        const std::optional<Vec2> direction = wanted();
        if (!direction) return;
        const Vec2 middle = Screen::Size() / 2.0f;
        // The factor 2 undoes the halving in `middle`: on 1920 by 1080 the stroke is 0.2 * 2 * 540
        // = 216 pixels.
        player.Drag(middle, middle + Normalized(*direction) * kStroke * 2.0f * std::min(middle.x, middle.y));
    }
    throw std::runtime_error("dragging does not bring that star into view");
}

void Gaze(Player& player, const Step& step) {
    const auto telescope = WaitForPuzzle<Telescope>(player);
    const auto figure = PartNamed<ApearingStarLines>(*telescope, step.Word(1));
    DragUntilThere(player, [&]() -> std::optional<Vec2> {
        if (figure->IsShowing()) return {};
        // Points from the figure to the camera, so a figure to the right is dragged left.
        return Vec2(telescope->cam->Object().Position() - figure->Object().Position());
    });
}

void PressStar(Player& player, const Step& step) {
    constexpr float kWellInView = 0.6f;
    const auto globe = WaitForPuzzle<Globe>(player);
    const auto button = PartNamed<GlobeButton>(*globe, step.Word(1));
    DragUntilThere(player, [&]() -> std::optional<Vec2> {
        const Vec3 outwards = Normalized(button->Object().Position() - globe->GlobeToRotate->Position());
        // The unit vector's z is negative towards the viewer; 0.6 allows about 53 degrees away
        // from facing straight on.
        if (-outwards.z > kWellInView) return {};
        return Vec2(-Sign(outwards.x), 0);
    });
    player.Tap(step.Word(1), [&] { return Sight::PointOnCollider(button->Object()); });
}

}  // namespace

ON_STARTUP {
    AddVerb("gaze", Gaze);
    AddVerb("star", PressStar);
}

}  // namespace autoplay
