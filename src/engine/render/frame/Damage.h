#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

/// Finds the parts of a kept picture that are out of date, by comparing what is to be drawn with what was.
class Damage {
public:
    /// One thing in the picture: its fingerprint and every pixel it has a say in.
    struct Mark {
        std::uint64_t fingerprint = 0;
        PixelRect rect;
    };

    /// Gives a few rectangles to draw again; two overlap where drawing what they share twice costs less than one box
    /// around both. A new `setting` (camera, light, size) spoils all of `whole`; `spoiled` is what the caller knows to
    /// be out of date besides.
    std::vector<PixelRect> Update(std::uint64_t setting, const PixelRect& whole, std::vector<Mark> marks,
                                  std::vector<PixelRect> spoiled = {});

    /// Whether the last update came with a new setting.
    bool WasResetLast() const { return wasReset_; }

private:
    std::optional<std::uint64_t> setting_;
    PixelRect whole_;
    std::vector<Mark> marks_;
    bool wasReset_ = true;
};

}  // namespace engine
