/*
 * Packs frames by trial: for each of two orders and each width in steps of 64, it places the
 * bordered boxes one by one along a skyline and keeps the cheapest layout. The result depends only
 * on the sizes and their order, so separate calls with the same sizes agree on every corner.
 */
#include "baker/Packer.h"

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <optional>

namespace bake {
namespace {

// The lower outline of what has been placed so far; each box goes as high up as it fits.
class Skyline {
public:
    explicit Skyline(int width) : width_(width) {}

    std::optional<Point> place(Size box) {
        Point best{0, INT_MAX};
        for (auto step = steps_.begin(); step != steps_.end() && step->first + box.width <= width_; ++step) {
            // The box must clear every step it spans, so the largest y among them counts. With
            // steps 0:10 and 20:0, a box 30 wide gets y 10 at x 0 but y 0 at x 20, and goes there.
            int y = 0;
            for (auto it = step; it != steps_.end() && it->first < step->first + box.width; ++it) {
                y = std::max(y, it->second);
            }
            if (y < best.y) best = {step->first, y};
        }
        // If no step left enough width, best.y is still INT_MAX; subtracting on the right keeps
        // the test from overflowing.
        if (best.y > kLargestSheet - box.height) return std::nullopt;
        const int right = best.x + box.width;
        // Read before the erase, because past the box's right edge the outline must keep the y it
        // had there.
        const int beyond = std::prev(steps_.upper_bound(right))->second;
        steps_.erase(steps_.find(best.x), steps_.upper_bound(right));
        steps_[best.x] = best.y + box.height;
        steps_[right] = beyond;
        return best;
    }

private:
    int width_;
    std::map<int, int> steps_{{0, 0}};  // from each x on, the first free y
};

std::optional<Packing> packInto(int width, const std::vector<Size>& frames,
                                const std::vector<size_t>& order) {
    Packing packing{{}, std::vector<Point>(frames.size())};
    Skyline skyline(width);
    for (const size_t i : order) {
        const Size box{frames[i].width + 2 * kFrameBorder, frames[i].height + 2 * kFrameBorder};
        const auto corner = skyline.place(box);
        if (!corner) return std::nullopt;
        packing.corners[i] = {corner->x + kFrameBorder, corner->y + kFrameBorder};
        packing.size.width = std::max(packing.size.width, corner->x + box.width);
        packing.size.height = std::max(packing.size.height, corner->y + box.height);
    }
    return packing;
}

}  // namespace

Packing packFrames(const std::vector<Size>& frames) {
    constexpr int kWidthStep = 64;
    // Of two layouts of much the same area, the squarer is the better.
    const auto cost = [](Size size) { return (size.width + kWidthStep) * (size.height + kWidthStep); };
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::optional<Packing> best;
    for (const auto side : {&Size::height, &Size::width}) {
        std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return frames[i].*side; });
        for (int width = kWidthStep; width <= kLargestSheet; width += kWidthStep) {
            auto packing = packInto(width, frames, order);
            // A 128x128 layout costs 192 * 192 = 36864 and a 64x256 one 128 * 320 = 40960, though
            // their areas are equal.
            if (packing && (!best || cost(packing->size) < cost(best->size))) best = std::move(packing);
        }
    }
    if (!best) throw Error("the frames do not fit in " + toText(Size{kLargestSheet, kLargestSheet}));
    return *best;
}

}  // namespace bake
