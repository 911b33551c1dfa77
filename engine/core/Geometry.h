#pragma once

namespace engine {

// A point or an offset in design units; the origin is at the bottom left and y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any kind of number, so that layouts can mix whole and fractional coordinates.
    constexpr Vec2(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto wide, auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    // The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    // A map that flattens the plane has no inverse; it then maps every point far out of sight.
    Affine inverse() const;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
};

}  // namespace engine
