#pragma once

#include "foundation/Prelude.h"

/// Colours, vectors and rotations that the whole game shares.
namespace game::QZ::Constants {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Transparent{1, 1, 1, 0};

inline const Vec2 Vector2zero{0, 0};
inline const Vec2 Vector2one{1, 1};
inline const Vec2 Vector2xOne{1, 0};
inline const Vec2 Vector2yOne{0, 1};
inline const Vec2 Vector2center{0.5f, 0.5f};
inline const Vec2 Vector2xCenter{0.5f, 0};
inline const Vec2 Vector2yCenter{0, 0.5f};
inline const Vec2 Vector2centerTop{0.5f, 1};
inline const Vec2 Vector2rightCenter{1, 0.5f};

inline const Vec3 Vector3zero{0, 0, 0};
inline const Vec3 Vector3one{1, 1, 1};
inline const Vec3 Vector3xOne{1, 0, 0};
inline const Vec3 Vector3yOne{0, 1, 0};
inline const Vec3 Vector3zOne{0, 0, 1};

/// All four components are 0; as a rotation it acts as the identity.
inline const Quat QuaternionZero{0, 0, 0, 0};

}  // namespace game::QZ::Constants
