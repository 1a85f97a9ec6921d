/*
 * Moves an on-screen cursor by direction or by stick values and keeps its whole picture within the
 * screen. Both kinds of movement end in TryMoveTo, which accepts or refuses the target as a whole
 * and returns where the cursor then stands in screen pixels. The bounds rest on cursorSize, which
 * must be measured again when the screen changes.
 */
#include "ui/layout/UICursor.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace game {

namespace {

/// The side of the cursor's picture, in interface units.
constexpr float kCursorSide = 120;
constexpr float kStickDivisor = 6;
const Vec3 kScaleStep{0.1f, 0.1f, 0};

Vec2 ToScreen(Vec3 world) {
    return UtilityManager::Instance()->UICamera->WorldToScreenPoint(world);
}

}  // namespace

REGISTER_COMPONENT(UICursor);

void UICursor::Describe(Type<UICursor>& type) {
    type.Base<Component>()
        .Field("normalSprite", &UICursor::normalSprite)
        .Field("inspectSprite", &UICursor::inspectSprite)
        .Field("img", &UICursor::img, Check::Required)
        .Field("pressA", &UICursor::pressA)
        .Field("moveSpeed", &UICursor::moveSpeed)
        .Field("maxAcceleration", &UICursor::maxAcceleration)
        .Field("accelerationSpeed", &UICursor::accelerationSpeed)
        .Field("camSize", &UICursor::camSize)
        .Method("IncrementSpeed", &UICursor::IncrementSpeed)
        .Method("DecrementSpeed", &UICursor::DecrementSpeed)
        .Method("IncrementAccelSpeed", &UICursor::IncrementAccelSpeed)
        .Method("DecrementAccelSpeed", &UICursor::DecrementAccelSpeed)
        .Method("IncrementMaxAccel", &UICursor::IncrementMaxAccel)
        .Method("DecrementMaxAccel", &UICursor::DecrementMaxAccel)
        .Method("IncrementCursorSize", &UICursor::IncrementCursorSize)
        .Method("DecrementCursorSize", &UICursor::DecrementCursorSize);
}

void UICursor::OnStart() {
    if (pressA) pressA->SetActive(false);
    Object().SetActive(false);
    MeasureCursor();
}

void UICursor::MeasureCursor() {
    // The canvas scale turns interface units into pixels: at a factor of 1.5 the side is 180
    // pixels.
    cursorSize = Vec2(kCursorSide * UIManager::Instance()->LandscapeZoomCanvas->ScaleFactor());
}

Vec2 UICursor::GetPosition() const {
    return ToScreen(Object().Position());
}

// The point is treated as the picture's top left corner, so room is kept to its right and below
// it. With a side of 120 on 1920 by 1080, x may run from 0 to 1800 and y from 120 to 1080.
bool UICursor::IsOnScreen(Vec2 point) const {
    const Vec2 screen = Screen::Size();
    return point.x >= 0 && point.x <= screen.x - cursorSize.x && point.y >= cursorSize.y && point.y <= screen.y;
}

// Speeds up while the direction is held and starts again from 1 when it is let go.
Vec2 UICursor::Move(Vec2 direction) {
    if (direction == Vec2(0)) {
        currentAcceleration = 1;
    } else if (currentAcceleration < maxAcceleration) {
        // Gives 1 for an unchanged direction, 0.5 for a right-angled turn and 0 for a reversal, so
        // sharp turns lose built-up speed. The floor of 1 below keeps the cursor moving.
        const float straightness = 1 - Angle(Vec3(previousDirection, 0), Vec3(direction, 0)) / 180;
        currentAcceleration = std::max(1.0f, (currentAcceleration + accelerationSpeed * Time::Delta()) * straightness);
    }
    previousDirection = direction;
    // The acceleration counts squared: a value of 3 moves the cursor at nine times moveSpeed.
    const float step = Time::Delta() * moveSpeed * currentAcceleration * currentAcceleration;
    return TryMoveTo(Object().Position() + Vec3(direction * step, 0));
}

Vec2 UICursor::Move(float stickFx, float stickFy) {
    if (stickFx == 0 && stickFy == 0) return GetPosition();
    const Vec3 position = Object().Position();
    // The step is per call and does not depend on the frame time: a stick value of 0.6 moves the
    // cursor by 0.1.
    Vec3 newPosition = position + Vec3(stickFx, stickFy, 0) / kStickDivisor;
    // Each axis is held back separately, so the cursor can still slide along one edge of the
    // camera's area.
    if (std::abs(newPosition.x) > camSize.x) newPosition.x = position.x;
    if (std::abs(newPosition.y) > camSize.y) newPosition.y = position.y;
    return TryMoveTo(newPosition);
}

Vec2 UICursor::TryMoveTo(Vec3 newPosition) {
    // The target is remembered even if it is refused; OnResize checks it later.
    newScreenPosition = ToScreen(newPosition);
    if (IsOnScreen(newScreenPosition)) {
        Object().SetPosition(newPosition);
    } else {
        // A refused move leaves the cursor where it is and drops its built-up speed.
        currentAcceleration = 1;
    }
    return GetPosition();
}

void UICursor::SetCursor(CursorType type) {
    img->SetSprite(type == CursorType::Inspect ? inspectSprite : normalSprite);
}

void UICursor::OnResize() {
    // Must come first, as the check below uses the new size. A cursor whose last target no longer
    // fits goes back to the origin and keeps its depth.
    MeasureCursor();
    if (!IsOnScreen(newScreenPosition)) Object().SetPosition({0, 0, Object().Position().z});
}

void UICursor::IncrementCursorSize() {
    // Changes only the object's scale; the cursorSize used for the screen bounds stays the same.
    Object().SetLocalScale(Object().LocalScale() + kScaleStep);
}

void UICursor::DecrementCursorSize() {
    Object().SetLocalScale(Object().LocalScale() - kScaleStep);
}

std::string UICursor::GetCursorSize() const {
    const Vec3 scale = Object().LocalScale();
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", scale.x, scale.y, scale.z);
}

}  // namespace game
