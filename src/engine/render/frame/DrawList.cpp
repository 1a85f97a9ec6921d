/*
 * Projects each mesh and batch, drops what falls outside the view and files the rest by how it
 * blends. Meshes and flats go first, because `AddCanvases` compares the canvases with the extent
 * they leave. The transparent list is sorted last, once canvases have joined it; the other lists
 * keep the order in which they were filled. Entries hold plain pointers, so the view must outlive
 * the list unchanged.
 */
#include "engine/render/frame/DrawList.h"

#include <algorithm>

#include "engine/model/Mesh.h"

namespace engine {
namespace {

/// The visible batches of a canvas, a line or a particle system.
struct Layer {
    DrawList::Entries entries;
    Extent extent;
};

Layer Place(const FlatItem& item, const Mat4& viewProjection) {
    Layer layer;
    for (const FlatBatch& batch : item.batches) {
        const Extent extent = Extent::Of(batch, viewProjection).Visible();
        if (extent.IsEmpty()) continue;
        layer.entries.push_back({.batch = &batch, .extent = extent, .sortingOrder = item.sortingOrder});
        layer.extent.Add(extent);
    }
    // One shared depth keeps a layer's batches in their own order through the stable sort: spans
    // of 0.1 to 0.2 and 0.5 to 0.7 both get 0.4.
    for (DrawList::Entry& entry : layer.entries) entry.depth = layer.extent.Depth();
    return layer;
}

bool IsDrawnBefore(const DrawList::Entry& a, const DrawList::Entry& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
}

}  // namespace

DrawList::DrawList(const View& view) {
    for (const MeshItem& mesh : view.meshes) AddMesh(mesh, view.viewProjection);
    for (const FlatItem& flat : view.flats) AddTransparent(Place(flat, view.viewProjection).entries);
    AddCanvases(view);
    std::ranges::stable_sort(transparent, IsDrawnBefore);
}

void DrawList::AddMesh(const MeshItem& mesh, const Mat4& viewProjection) {
    const Extent visible = Extent::Of(mesh.mesh->bounds, viewProjection * mesh.toWorld).Visible();
    if (visible.IsEmpty()) return;
    extent.Add(visible);
    Entries& fading = mesh.color.a > 0.5f ? fadingStrong : fadingFaint;
    Entries& entries = mesh.isSolid ? solid : mesh.writesDepth ? fading : transparent;
    entries.push_back({&mesh, nullptr, visible, visible.Depth(), mesh.sortingOrder});
}

void DrawList::AddTransparent(const Entries& entries) {
    for (const Entry& entry : entries) {
        transparent.push_back(entry);
        extent.Add(entry.extent);
    }
}

void DrawList::AddCanvases(const View& view) {
    std::vector<Layer> layers;
    for (const FlatItem& canvas : view.canvases) {
        if (Layer layer = Place(canvas, view.viewProjection); !layer.entries.empty())
            layers.push_back(std::move(layer));
    }
    std::ranges::stable_sort(layers, IsDrawnBefore, [](const Layer& layer) { return layer.entries.front(); });

    // Only an unbroken run at either end of the sorted layers may leave the middle, so the drawing
    // order holds. With no mesh or flat in sight the extent is still empty, its low above its
    // high, and every canvas goes to `inFront`.
    std::size_t first = 0;
    std::size_t end = layers.size();
    while (end > first && layers[end - 1].extent.high.z <= extent.low.z) --end;
    while (first < end && layers[first].extent.low.z >= extent.high.z) ++first;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (i >= first && i < end) {
            AddTransparent(layers[i].entries);
        } else {
            for (const Entry& entry : layers[i].entries) (i < first ? behind : inFront).push_back(entry);
        }
    }
}

}  // namespace engine
