#include "engine/render/frame/Damage.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// Each rectangle sends its triangles through the pipeline again, which takes about as much of the processor as
/// drawing this many pixels.
constexpr int kPixelsPerPass = 24 * 24;
constexpr std::size_t kMostRects = 16;

bool Before(const Damage::Mark& a, const Damage::Mark& b) {
    return std::tie(a.fingerprint, a.rect.x, a.rect.y, a.rect.width, a.rect.height) <
           std::tie(b.fingerprint, b.rect.x, b.rect.y, b.rect.width, b.rect.height);
}

/// What drawing both at once costs more than drawing each, where what they share would be drawn twice.
int MergingCost(const PixelRect& a, const PixelRect& b) {
    return a.Union(b).Area() - a.Area() - b.Area();
}

void Include(std::vector<PixelRect>& rects, PixelRect rect) {
    while (!rects.empty()) {
        auto cheapest =
            std::ranges::min_element(rects, {}, [&](const auto& other) { return MergingCost(rect, other); });
        if (MergingCost(rect, *cheapest) > kPixelsPerPass && rects.size() < kMostRects) break;
        rect = rect.Union(*cheapest);
        rects.erase(cheapest);
    }
    rects.push_back(rect);
}

/// The strips of `outer` around `inner`.
std::vector<PixelRect> NewGround(const PixelRect& outer, const PixelRect& known) {
    const PixelRect inner = outer.Intersection(known);
    if (inner.IsEmpty()) return {outer};
    const auto strips = outer.Around(inner);
    return {strips.begin(), strips.end()};
}

}  // namespace

std::vector<PixelRect> Damage::Update(std::uint64_t setting, const PixelRect& whole, std::vector<Mark> marks,
                                      std::vector<PixelRect> spoiled) {
    std::ranges::sort(marks, Before);
    wasReset_ = setting_ != setting;
    if (wasReset_) {
        spoiled = {whole};
    } else {
        std::ranges::copy(NewGround(whole, whole_), std::back_inserter(spoiled));
        std::vector<Mark> changed;
        std::ranges::set_symmetric_difference(marks, marks_, std::back_inserter(changed), Before);
        for (const Mark& mark : changed) spoiled.push_back(mark.rect.Intersection(whole));
    }
    setting_ = setting;
    whole_ = whole;
    marks_ = std::move(marks);

    std::vector<PixelRect> rects;
    for (const PixelRect& rect : spoiled) {
        if (!rect.IsEmpty()) Include(rects, rect);
    }
    return rects;
}

}  // namespace engine
