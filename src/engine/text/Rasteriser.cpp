/*
 * Turns an outline in 64ths of a pixel into a bitmap of 8-bit coverage just large enough to hold
 * it. FillOutline takes the size from the outline's control box, moves the outline to the bitmap's
 * corner and has FreeType draw it. Each thread draws with a library of its own from
 * ThreadRasteriser, so threads need no lock between them.
 */
#include "engine/text/Rasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <memory>
#include <stdexcept>

namespace engine {

FT_Library ThreadRasteriser() {
    // Made at a thread's first call and released when that thread ends. If making it throws, the
    // next call tries again.
    thread_local const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{
        [] {
            FT_Library created = nullptr;
            if (FT_Init_FreeType(&created) != 0) throw std::runtime_error("FreeType could not start");
            return created;
        }(),
        FT_Done_FreeType};
    return library.get();
}

Coverage FillOutline(FT_Outline& outline) {
    if (outline.n_points == 0) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const auto floor = [](FT_Pos at) { return static_cast<int>(std::floor(static_cast<float>(at) / kFreeTypePixel)); };
    const auto ceil = [&](FT_Pos at) { return -floor(-at); };

    Coverage coverage;
    coverage.left = floor(box.xMin);
    coverage.top = ceil(box.yMax);
    // Edges are rounded outwards to whole pixels: x from -10 to 70 gives left -1, right 2 and
    // width 3.
    coverage.width = ceil(box.xMax) - coverage.left;
    coverage.height = coverage.top - floor(box.yMin);
    coverage.pixels.resize(static_cast<size_t>(coverage.width) * coverage.height);

    FT_Bitmap target{};
    target.width = coverage.width;
    target.rows = coverage.height;
    // A positive pitch makes the first row in memory the top one, as Coverage promises.
    target.pitch = coverage.width;
    target.buffer = coverage.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    const auto pixel = static_cast<FT_Pos>(kFreeTypePixel);
    // Brings the rounded left and bottom edges to 0, where the bitmap begins.
    FT_Outline_Translate(&outline, -coverage.left * pixel, (coverage.height - coverage.top) * pixel);
    FT_Outline_Get_Bitmap(ThreadRasteriser(), &outline, &target);
    return coverage;
}

}  // namespace engine
