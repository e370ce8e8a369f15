#pragma once
// Integer cell positions of a grid and boxes of them.
#include <algorithm>
#include <compare>

namespace engine {

struct Vec3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vec3Int operator+(Vec3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr bool operator==(const Vec3Int&) const = default;
    /// Layer (z), then row (y), then column (x): the order tiles are kept and drawn in.
    constexpr auto operator<=>(const Vec3Int& o) const {
        if (auto c = z <=> o.z; c != 0) return c;
        if (auto c = y <=> o.y; c != 0) return c;
        return x <=> o.x;
    }
};

/// Cells from `position` (inclusive) to `position + size` (exclusive) on each axis.
struct BoundsInt {
    Vec3Int position;
    Vec3Int size;
    constexpr Vec3Int Min() const { return position; }
    constexpr Vec3Int Max() const { return position + size; }
    constexpr bool Contains(Vec3Int c) const {
        return c.x >= position.x && c.x < position.x + size.x && c.y >= position.y && c.y < position.y + size.y &&
               c.z >= position.z && c.z < position.z + size.z;
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
