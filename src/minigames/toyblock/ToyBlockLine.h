#pragma once

#include "foundation/Prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class ToyBlockPegPoint;

/// One line of a side's board, between two neighbouring points. It is drawn behind the peg as the peg travels it.
class ToyBlockLine : public Component {
public:
    /// How far a drawn line reaches beyond the point it starts from, and beyond the moving peg.
    static constexpr float ExtraLength = 0.05f;

    static void Describe(Type<ToyBlockLine>& type);

    /// Nothing is drawn until the peg travels it.
    void OnCreate() override;

    bool Joins(const ToyBlockPegPoint& a, const ToyBlockPegPoint& b) const;
    bool IsEnabled() const { return _isEnabled; }

    /// Grows the line from `startPoint` behind `peg`, unless it is drawn already.
    void TweenLine(Ref<SceneObject> startPoint, Ref<SceneObject> peg, float time, Vec3 direction);
    void UpdateLineTween(Vec3 direction);
    /// Drawn at once, end to end.
    void QuickEnable();
    void ResetLine();

    int Side = 0;
    Ref<ToyBlockPegPoint> Point1;
    Ref<ToyBlockPegPoint> Point2;
    bool IsOnInAnswer = false;
    Ref<LineRenderer> _lineRenderer;

private:
    LineRenderer& Renderer();

    bool _isEnabled = false;
};

}  // namespace game
