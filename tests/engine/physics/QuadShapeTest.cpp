#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "engine/physics/detail/ShapeGeometry.h"

using engine::detail::SetConvexQuad;

namespace {

// The corners of a w x h box centred at `at`, turned by `angle`, sheared by `shear` and scaled
// by `sx`, `sy` (negative: mirrored), in the order a box collider lists them.
struct Quad {
    b2Vec2 p[4];
};

Quad Box(float w, float h, b2Vec2 at, float angle, float sx = 1, float sy = 1, float shear = 0) {
    const b2Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    const float c = std::cos(angle), s = std::sin(angle);
    Quad q;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 k{sx * (local[i].x + shear * local[i].y), sy * local[i].y};
        q.p[i] = {at.x + c * k.x - s * k.y, at.y + s * k.x + c * k.y};
    }
    return q;
}

// Whether the quick way answers, and when it does, that Box2D's own answer is the same to the
// bit (asked only then: Box2D stops the program on a quad it cannot make a polygon of).
bool SameAsSetWhenAnswered(const Quad& q) {
    b2PolygonShape quick;
    if (!SetConvexQuad(quick, q.p)) return false;
    b2PolygonShape reference;
    reference.Set(q.p, 4);
    EXPECT_EQ(quick.m_count, reference.m_count);
    const auto used = sizeof(b2Vec2) * static_cast<std::size_t>(reference.m_count);
    EXPECT_EQ(std::memcmp(quick.m_vertices, reference.m_vertices, used), 0);
    EXPECT_EQ(std::memcmp(quick.m_normals, reference.m_normals, used), 0);
    EXPECT_EQ(std::memcmp(&quick.m_centroid, &reference.m_centroid, sizeof quick.m_centroid), 0);
    return true;
}

}  // namespace

TEST(PhysicsQuadShape, BoxesAsTheGameMakesThemMatchBox2DBitForBit) {
    struct Case {
        const char* name;
        Quad quad;
    };
    const Case cases[] = {
        {"unit box", Box(1, 1, {0, 0}, 0)},
        {"scraped piece far from the origin", Box(0.16f, 0.16f, {-3.52f, 1.76f}, 0)},
        {"turned a quarter", Box(2, 0.5f, {4, -7}, b2_pi / 2)},
        {"turned a little", Box(0.3f, 1.2f, {100, 250}, 0.01f)},
        {"mirrored on x", Box(1, 2, {1, 1}, 0, -1, 1)},
        {"mirrored on both", Box(1, 2, {1, 1}, 0.7f, -0.5f, -3)},
        {"sheared", Box(1, 1, {0, 0}, 0.3f, 1, 1, 0.8f)},
        {"long thin blade", Box(3, 0.05f, {0.5f, -0.2f}, -0.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameAsSetWhenAnswered(c.quad));
    }
}

TEST(PhysicsQuadShape, AnyQuadEitherMatchesBox2DOrIsLeftToIt) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    int answered = 0;
    for (int i = 0; i < 20000; ++i) {
        // Boxes of every size, place, turn, scale and shear, and bent quads of random corners.
        Quad q;
        if (i % 2 == 0) {
            const float size = std::pow(10.0f, 2 * unit(random));
            q = Box(size * (1.2f + unit(random)), size * (1.2f + unit(random)),
                    {300 * unit(random), 300 * unit(random)}, 4 * unit(random), 2 * unit(random), 2 * unit(random),
                    unit(random));
        } else {
            for (b2Vec2& v : q.p) v = {unit(random), unit(random)};
        }
        answered += SameAsSetWhenAnswered(q);
    }
    EXPECT_GT(answered, 5000);  // the quick way is the common one, not a rare exception
}

TEST(PhysicsQuadShape, LeavesWeldedThinAndBentQuadsToBox2D) {
    struct Case {
        const char* name;
        Quad quad;
    };
    const Case cases[] = {
        {"two corners within a weld", {{{0, 0}, {1, 0}, {1, 1}, {1.0001f, 1}}}},
        {"three corners in a line", {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}},
        {"crossed, a bow tie", {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}},
        {"a dent", {{{0, 0}, {2, 0}, {1, 0.2f}, {1, 2}}}},
        {"flattened to a sliver", Box(1, 1e-5f, {0, 0}, 0.2f)},
        {"smaller than a weld", Box(0.002f, 0.002f, {0, 0}, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b2PolygonShape polygon;
        polygon.m_count = 3;
        EXPECT_FALSE(SetConvexQuad(polygon, c.quad.p));
        EXPECT_EQ(polygon.m_count, 3);  // left as it was
    }
}
