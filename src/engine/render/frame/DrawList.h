#pragma once

#include <vector>

#include "engine/render/frame/Extent.h"
#include "engine/render/frame/View.h"

namespace engine {

/// The visible part of a view in drawing order. Canvases that lie wholly behind or before everything else go straight
/// to the target; only the rest needs the camera's multisampled picture.
struct DrawList {
    /// A mesh or a batch.
    struct Entry {
        const MeshItem* mesh = nullptr;
        const FlatBatch* batch = nullptr;
        Extent extent;
        /// Of the whole canvas, for a batch.
        float depth = 0;
        int sortingOrder = 0;
    };
    using Entries = std::vector<Entry>;

    /// It points into `view`.
    explicit DrawList(const View& view);

    Entries behind;
    Entries solid;
    /// Fading models hide what is transparent behind them until they are half gone.
    Entries fadingStrong;
    Entries transparent;
    Entries fadingFaint;
    Entries inFront;

    /// Of everything in the picture.
    Extent extent;

private:
    void AddMesh(const MeshItem& mesh, const Mat4& viewProjection);
    void AddCanvases(const View& view);
    void AddTransparent(const Entries& entries);
};

}  // namespace engine
