/*
 * Works out the bounds of a mapped rectangle and the inverse of an affine map.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Affine::apply(const Rect& rect) const {
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.left(), rect.top()});
    const Vec2 s = apply(Vec2{rect.right(), rect.top()});
    // After a turn or a flip a different corner may be the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e6F;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    // Doubling with a shift of 10 in x inverts to halving with a shift of -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
