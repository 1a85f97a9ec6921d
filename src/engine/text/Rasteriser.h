#pragma once

#include "engine/text/Coverage.h"

struct FT_Outline_;
struct FT_LibraryRec_;

namespace engine {

/// FreeType's positions have six binary places.
constexpr float kFreeTypePixel = 64;

/// The calling thread's rasteriser.
FT_LibraryRec_* ThreadRasteriser();

/// Fills an outline given in pixels, y up. The outline is moved in the process.
Coverage FillOutline(FT_Outline_& outline);

}  // namespace engine
