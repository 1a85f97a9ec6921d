/*
 * Draws one line of a board behind the moving peg, or at once when a saved side is restored. The
 * peg's step calls TweenLine, whose tween calls UpdateLineTween to drag the far end along.
 * _isEnabled records that the line counts as drawn, and ToyBlock compares it with IsOnInAnswer.
 */
#include "minigames/toyblock/ToyBlockLine.h"

#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/toyblock/ToyBlockPeg.h"
#include "minigames/toyblock/ToyBlockPegPoint.h"

namespace game {

REGISTER_COMPONENT(ToyBlockLine);

void ToyBlockLine::Describe(Type<ToyBlockLine>& type) {
    type.Base<Component>()
        .Field("Side", &ToyBlockLine::Side)
        .Field("Point1", &ToyBlockLine::Point1, Check::Required)
        .Field("Point2", &ToyBlockLine::Point2, Check::Required)
        .Field("IsOnInAnswer", &ToyBlockLine::IsOnInAnswer)
        .Field("_lineRenderer", &ToyBlockLine::_lineRenderer);
}

void ToyBlockLine::OnCreate() {
    // A line enabled before this runs stays visible.
    if (!_isEnabled) Renderer().SetEnabled(false);
}

LineRenderer& ToyBlockLine::Renderer() {
    // Found on first use and kept, so callers needn't wait for OnCreate.
    if (!_lineRenderer) _lineRenderer = &Object().Require<LineRenderer>();
    return *_lineRenderer;
}

bool ToyBlockLine::Joins(const ToyBlockPegPoint& a, const ToyBlockPegPoint& b) const {
    return (Point1 == &a && Point2 == &b) || (Point1 == &b && Point2 == &a);
}

void ToyBlockLine::TweenLine(Ref<SceneObject> startPoint, Ref<SceneObject> /*peg*/, float time, Vec3 direction) {
    // Travelling a drawn line again leaves it whole; it neither regrows nor is erased.
    if (_isEnabled) return;
    const Vec3 start = startPoint->LocalPosition();
    // Begins as a stub around the start point: from x = 1 heading along +x, it spans 0.95 to 1.05.
    Renderer().positions = {start - direction * ExtraLength, start + direction * ExtraLength};
    _isEnabled = true;
    Renderer().SetEnabled(true);
    Tween::Cancel(Object());
    // The tweened value is ignored. The tween only supplies an update per frame for as long as the
    // peg moves, and the end is read from the peg.
    Tween::Value(Object(), 0.0f, 1.0f, time, [this, direction](float) { UpdateLineTween(direction); });
}

void ToyBlockLine::UpdateLineTween(Vec3 direction) {
    // Both ends share the peg, whichever way it travels the line.
    const Vec3 peg = Point1->Peg->Object().LocalPosition();
    // The peg gives x and y, but the depth comes from the point, so the line stays in the board's
    // plane.
    Renderer().positions.at(1) = Vec3(peg.x, peg.y, Point1->Object().LocalPosition().z) + direction * ExtraLength;
}

void ToyBlockLine::QuickEnable() {
    Tween::Cancel(Object());
    const Vec3 from = Point1->Object().LocalPosition();
    const Vec3 to = Point2->Object().LocalPosition();
    const Vec3 direction = Normalized(to - from);
    Renderer().positions = {from - direction * ExtraLength, to + direction * ExtraLength};
    _isEnabled = true;
    Renderer().SetEnabled(true);
}

void ToyBlockLine::ResetLine() {
    Tween::Cancel(Object());
    _isEnabled = false;
    Renderer().SetEnabled(false);
}

}  // namespace game
