#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/OverdrawTrimmer.h"

namespace engine {
namespace {

double turn(const Vertex& a, const Vertex& b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// Whether a point lies inside a triangle, either way round. The points tried never lie on an edge.
bool inside(const Vertex& a, const Vertex& b, const Vertex& c, double x, double y) {
    const double ab = turn(a, b, x, y);
    const double bc = turn(b, c, x, y);
    const double ca = turn(c, a, x, y);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

/// How many triangles cover a point, with quads split as the backend splits them.
int coverings(const std::vector<Quad>& quads, double x, double y) {
    int count = 0;
    for (const Quad& quad : quads) {
        count += inside(quad[0], quad[1], quad[2], x, y);
        count += inside(quad[0], quad[2], quad[3], x, y);
    }
    return count;
}

/// A picture's corners turned about a centre, in the corner order and texture positions of a drawn quad.
Quad turnedQuad(float degrees, float width, float height, bool mirrored) {
    const double radians = degrees * std::acos(-1.0) / 180;
    const auto corner = [&](float x, float y, float u, float v) {
        const double sx = mirrored ? -x : x;
        return Vertex{static_cast<float>(128 + sx * std::cos(radians) - y * std::sin(radians)),
                      static_cast<float>(128 + sx * std::sin(radians) + y * std::cos(radians)),
                      u,
                      v,
                      {}};
    };
    return {corner(-width / 2, -height / 2, 0.25f, 0.75f), corner(width / 2, -height / 2, 0.5f, 0.75f),
            corner(width / 2, height / 2, 0.5f, 0.25f), corner(-width / 2, height / 2, 0.25f, 0.25f)};
}

TEST(OverdrawTrimmerTest, PiecesAroundAHoleCoverTheRestOfATurnedShapeOnce) {
    struct Case {
        Quad shape;
        PixelBox hole;
    };
    Quad triangle = turnedQuad(10, 200, 160, false);
    triangle[3] = triangle[2];
    const Case cases[] = {
        {turnedQuad(30, 180, 120, false), {104, 112, 152, 144}},
        {turnedQuad(30, 180, 120, true), {104, 112, 152, 144}},
        {turnedQuad(-75, 200, 60, false), {112, 96, 136, 160}},
        {turnedQuad(45, 120, 120, false), {120, 88, 136, 168}},  // a diamond, the hole reaching near two corners
        {turnedQuad(2, 220, 100, false), {24, 88, 232, 168}},    // hardly turned, the hole nearly as wide
        {triangle, {152, 88, 168, 104}},
    };
    for (const Case& each : cases) {
        std::vector<Quad> pieces;
        ASSERT_TRUE(OverdrawTrimmer::surround(each.shape, each.hole, pieces)) << each.hole.left;
        EXPECT_LE(pieces.size(), 4u);
        std::vector<Quad> whole{each.shape};
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                const double px = x + 0.5 + 1e-4 * std::sqrt(2.0);
                const double py = y + 0.5 + 1e-4 * std::sqrt(3.0);
                const bool inHole =
                    x >= each.hole.left && x < each.hole.right && y >= each.hole.bottom && y < each.hole.top;
                ASSERT_EQ(coverings(pieces, px, py), inHole ? 0 : coverings(whole, px, py)) << x << ", " << y;
            }
        }
        // New corners take the texture position that the shape has there.
        const Vertex& origin = each.shape[0];
        const Vertex& across = each.shape[1];
        const Vertex& up = each.shape[2];
        for (const Quad& piece : pieces) {
            for (const Vertex& corner : piece) {
                const double det = turn(origin, across, up.x, up.y);
                const double s = turn(up, origin, corner.x, corner.y) / det;
                const double t = turn(origin, across, corner.x, corner.y) / det;
                EXPECT_NEAR(corner.u, origin.u * (1 - s - t) + across.u * s + up.u * t, 1e-5);
                EXPECT_NEAR(corner.v, origin.v * (1 - s - t) + across.v * s + up.v * t, 1e-5);
            }
        }
    }
}

TEST(OverdrawTrimmerTest, AHoleThatReachesTheEdgeOrABentShapeIsLeftWhole) {
    Quad bent = turnedQuad(30, 180, 120, false);
    bent[3].x += 5;
    std::vector<Quad> pieces;
    EXPECT_FALSE(OverdrawTrimmer::surround(turnedQuad(30, 180, 120, false), {20, 112, 152, 144}, pieces));
    EXPECT_FALSE(OverdrawTrimmer::surround(bent, {120, 120, 136, 136}, pieces));
    EXPECT_TRUE(pieces.empty());
}

}  // namespace
}  // namespace engine
