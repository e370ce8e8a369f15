/*
 * Supplies the arithmetic for positions, angles, colours and transforms. Operators return new
 * values, except the compound assignments, which change their left side. A Mat34 keeps its
 * translation in the fourth column: MultiplyPoint adds it, while MultiplyVector leaves it out so
 * that directions and offsets are not shifted. Interpolation does not clamp its factor, and
 * equality compares floats exactly.
 */
#pragma once
// Small value types of the engine: vectors, colours, rectangles and the affine matrix of a transform.
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        float l = Length();
        // Too short a vector gives zero instead of a division by almost nothing; {3, 4} gives
        // {0.6, 0.8}.
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands at z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // A factor outside 0..1 extrapolates: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

/// Colour with components in [0, 1].
struct Color {
    // The default is opaque white, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// 0xRRGGBB or 0xRRGGBBAA with `hasAlpha`.
    static constexpr Color Hex(uint32_t rgb, bool hasAlpha = false) {
        // Appends full alpha so both forms unpack alike: 0xFF8000 becomes 0xFF8000FF, giving r =
        // 1, g = 128/255, b = 0, a = 1.
        if (!hasAlpha) rgb = (rgb << 8) | 0xFF;
        return {((rgb >> 24) & 0xFF) / 255.0f, ((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f,
                (rgb & 0xFF) / 255.0f};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so two rectangles sharing an edge both contain a point on
    // it. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Affine 3-D transform as a 3x4 matrix (rows), enough for parent chains with Euler rotations.
struct Mat34 {
    // Starts as the identity. The fourth row is not stored and is taken to be 0, 0, 0, 1.
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    /// Translation, rotation (Euler degrees, applied Z then X then Y) and scale.
    static Mat34 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
    // The right-hand matrix applies first: (a * b) maps a point as
    // a.MultiplyPoint(b.MultiplyPoint(p)), so a parent belongs on the left of its child.
    Mat34 operator*(const Mat34& o) const;
    // Inline: a swimmer's move calls these several times a frame.
    Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vec3 MultiplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // A zero scale has no true inverse; the result then stays finite but does not undo the
    // transform.
    Mat34 Inverse() const;
    Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Columns 0 to 2 show where the x, y and z axes end up, scale included, and 3 is the
    // translation. The index is not checked.
    Vec3 Column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Expects lo <= hi. NaN fails both comparisons and comes back unchanged, through Clamp01 as well.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
/// Wraps an angle in degrees to (-180, 180].
float DeltaAngle(float fromDeg, float toDeg);

}  // namespace engine
