#pragma once

#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "foundation/Prelude.h"

namespace game {

inline const IVec2 kLargestPicture{1440, 1080};

/// What the picture of a tile shows.
struct SheetOptions {
    /// Only this orientation, large; -1 for all four.
    int side = -1;
    bool night = false;
};

/// The four orientations, and under them the close-ups.
Screenshot DrawTile(const std::string& asset, const SheetOptions& options);

/// Each model from four sides, in a row.
Screenshot DrawModels(const std::vector<std::string>& names, const SheetOptions& options);

/// A tile or any object, from one side, square and `size` pixels wide, with rounded corners: the game's icon.
Screenshot DrawIcon(const std::string& asset, int size, const SheetOptions& options);

}  // namespace game
