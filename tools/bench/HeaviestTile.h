#pragma once

namespace bench {

/// The id of the tile with the most triangles to draw. Finding it loads every world, which would spoil the figures for
/// launch and memory, so the answer is noted beside the program until an asset changes. Call before the game starts.
int HeaviestTile();

}  // namespace bench
