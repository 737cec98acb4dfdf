#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/render/OverdrawTrimmer.h"
#include "engine/render/Texture.h"

// Cutting turned pictures: the pieces around a hole in a parallelogram or a triangle, and which hole to cut.

namespace engine {
namespace {

/// A turned hole must save this many pixels, as it turns one quad into about four.
constexpr int kSmallestTurnedHole = 768;
/// How far inside a turned shape, in pixels, the corners of a hole must stay.
constexpr double kHoleMargin = 0.25;

struct Point {
    double x = 0;
    double y = 0;
};

/// Twice the area of the triangle, positive when it runs anticlockwise.
double turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool isTriangle(const Quad& quad) {
    return quad[3].x == quad[2].x && quad[3].y == quad[2].y && quad[3].u == quad[2].u && quad[3].v == quad[2].v;
}

/// How the texture follows the screen across a turned shape, which must be flat: a triangle, or a parallelogram
/// that shows a parallelogram of the texture.
struct TexturePlane {
    double u0, ux, uy, v0, vx, vy;

    static std::optional<TexturePlane> of(const Quad& quad) {
        const Vertex& a = quad[0];
        const Vertex& b = quad[1];
        const Vertex& c = quad[2];
        const double det = turn({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
        if (std::abs(det) < 1e-6) return std::nullopt;
        const auto solve = [&](double at, double bt, double ct, double& first, double& x, double& y) {
            x = ((bt - at) * (c.y - a.y) - (ct - at) * (b.y - a.y)) / det;
            y = ((ct - at) * (b.x - a.x) - (bt - at) * (c.x - a.x)) / det;
            first = at - x * a.x - y * a.y;
        };
        TexturePlane plane{};
        solve(a.u, b.u, c.u, plane.u0, plane.ux, plane.uy);
        solve(a.v, b.v, c.v, plane.v0, plane.vx, plane.vy);
        if (isTriangle(quad)) return plane;
        const Vertex& d = quad[3];
        constexpr double kPixelSlack = 1e-3;
        constexpr double kTextureSlack = 1e-5;
        const bool flat =
            std::abs(a.x + c.x - b.x - d.x) < kPixelSlack && std::abs(a.y + c.y - b.y - d.y) < kPixelSlack &&
            std::abs(plane.u(d.x, d.y) - d.u) < kTextureSlack && std::abs(plane.v(d.x, d.y) - d.v) < kTextureSlack;
        return flat ? std::optional(plane) : std::nullopt;
    }
    double u(double x, double y) const { return u0 + ux * x + uy * y; }
    double v(double x, double y) const { return v0 + vx * x + vy * y; }
};

/// The pixels whose centres lie within the corners' extent, as the renderer bounds a quad.
PixelBox boxOf(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {static_cast<int>(std::ceil(left - 0.5f)), static_cast<int>(std::ceil(bottom - 0.5f)),
            static_cast<int>(std::ceil(right - 0.5f)), static_cast<int>(std::ceil(top - 0.5f))};
}

/// Whether a segment stays out of the inside of an upright box.
bool passesBy(Point from, Point to, const PixelBox& box) {
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double towards, double room) {
        // Keeps the part where towards * t < room.
        if (towards == 0) return room > 0;
        const double t = room / towards;
        if (towards > 0) {
            leave = std::min(leave, t);
        } else {
            enter = std::max(enter, t);
        }
        return true;
    };
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const bool crosses = clip(-dx, from.x - box.left) && clip(dx, box.right - from.x) &&
                         clip(-dy, from.y - box.bottom) && clip(dy, box.top - from.y);
    return !crosses || leave - enter < 1e-9;
}

}  // namespace

bool OverdrawTrimmer::surround(const Quad& shape, const PixelBox& hole, std::vector<Quad>& pieces) {
    const std::optional<TexturePlane> plane = TexturePlane::of(shape);
    if (!plane) return false;
    const int outerCount = isTriangle(shape) ? 3 : 4;
    std::array<Point, 4> outer;
    for (int corner = 0; corner < outerCount; ++corner) outer[corner] = {shape[corner].x, shape[corner].y};
    double area = 0;
    for (int corner = 1; corner + 1 < outerCount; ++corner) area += turn(outer[0], outer[corner], outer[corner + 1]);
    const double sense = area > 0 ? 1 : -1;
    const auto next = [&](int corner) { return (corner + 1) % outerCount; };

    // The hole's corners, running the same way round as the shape's.
    std::array<Point, 4> inner{Point(hole.left, hole.bottom), Point(hole.right, hole.bottom),
                               Point(hole.right, hole.top), Point(hole.left, hole.top)};
    if (sense < 0) std::swap(inner[1], inner[3]);
    for (const Point& corner : inner) {
        for (int edge = 0; edge < outerCount; ++edge) {
            const Point from = outer[edge];
            const Point to = outer[next(edge)];
            if (sense * turn(from, to, corner) < kHoleMargin * std::hypot(to.x - from.x, to.y - from.y)) return false;
        }
    }

    // Walk round both, from the shape's first corner and the hole's corner nearest it, always closing the triangle
    // whose new corner comes first going round the hole's centre, as long as its new side passes by the hole.
    const Point centre{(hole.left + hole.right) / 2.0, (hole.bottom + hole.top) / 2.0};
    const Point start{outer[0].x - centre.x, outer[0].y - centre.y};
    const auto angle = [&](Point point) {
        const Point towards{point.x - centre.x, point.y - centre.y};
        return std::atan2(sense * (start.x * towards.y - start.y * towards.x),
                          start.x * towards.x + start.y * towards.y);
    };
    int firstInner = 0;
    for (int corner = 1; corner < 4; ++corner) {
        const auto distance = [&](const Point& point) {
            return std::hypot(point.x - outer[0].x, point.y - outer[0].y);
        };
        if (distance(inner[corner]) < distance(inner[firstInner])) firstInner = corner;
    }
    std::array<double, 5> outerAngles{};
    for (int step = 1; step < outerCount; ++step) {
        const double at = angle(outer[step]);
        outerAngles[step] = at < 0 ? at + 2 * std::numbers::pi : at;
    }
    outerAngles[outerCount] = 2 * std::numbers::pi;
    std::array<double, 5> innerAngles{};
    innerAngles[0] = angle(inner[firstInner]);
    for (int step = 1; step < 4; ++step) {
        double at = angle(inner[(firstInner + step) % 4]);
        while (at < innerAngles[step - 1]) at += 2 * std::numbers::pi;
        innerAngles[step] = at;
    }
    innerAngles[4] = innerAngles[0] + 2 * std::numbers::pi;

    // Corners by number: the shape's from 0, the hole's from 4.
    struct Triangle {
        std::array<int, 3> corners;
    };
    std::array<Triangle, 8> triangles;  // One for each corner of the shape and of the hole.
    int count = 0;
    const auto point = [&](int corner) { return corner < 4 ? outer[corner] : inner[corner - 4]; };
    int outerSteps = 0;
    int innerSteps = 0;
    while (outerSteps < outerCount || innerSteps < 4) {
        const int o = outerSteps % outerCount;
        const int i = 4 + (firstInner + innerSteps) % 4;
        const int nextInner = 4 + (firstInner + innerSteps + 1) % 4;
        const bool canInner = innerSteps < 4 && passesBy(point(o), point(nextInner), hole);
        const bool canOuter = outerSteps < outerCount && passesBy(point(i), point(next(o)), hole);
        if (!canInner && !canOuter) return false;
        const bool inward = canInner && (!canOuter || innerAngles[innerSteps + 1] <= outerAngles[outerSteps + 1]);
        triangles[count++] = inward ? Triangle{{o, nextInner, i}} : Triangle{{o, next(o), i}};
        const Triangle& made = triangles[count - 1];
        if (sense * turn(point(made.corners[0]), point(made.corners[1]), point(made.corners[2])) <= 1e-9) return false;
        inward ? ++innerSteps : ++outerSteps;
    }
    double covered = 0;
    for (int index = 0; index < count; ++index) {
        const auto& corners = triangles[index].corners;
        covered += std::abs(turn(point(corners[0]), point(corners[1]), point(corners[2])));
    }
    const double holeArea = 2.0 * hole.area();
    if (std::abs(covered + holeArea - std::abs(area)) > 1e-6 * std::abs(area) + 1e-3) return false;

    const auto vertex = [&](int corner) {
        if (corner < 4) return shape[corner];
        const Point at = inner[corner - 4];
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(plane->u(at.x, at.y)),
                      static_cast<float>(plane->v(at.x, at.y)), shape[0].color};
    };
    // Two triangles in a row share a side, and make one quad that the backend splits along it again.
    for (int index = 0; index < count; ++index) {
        const auto& first = triangles[index].corners;
        if (index + 1 == count) {
            pieces.push_back({vertex(first[0]), vertex(first[1]), vertex(first[2]), vertex(first[2])});
            break;
        }
        const auto& second = triangles[index + 1].corners;
        // Turn the first so that its corner of its own comes second; the second's own corner then closes the quad.
        int own = 0;
        while (std::ranges::find(second, first[own]) != second.end()) ++own;
        const int before = first[(own + 2) % 3];
        const int after = first[(own + 1) % 3];
        const int closing =
            *std::ranges::find_if(second, [&](int corner) { return corner != before && corner != after; });
        pieces.push_back({vertex(before), vertex(first[own]), vertex(after), vertex(closing)});
        ++index;
    }
    return true;
}

/// A turned item loses the largest upright box of blocks well inside it that show nothing of it or lie behind
/// something solid, and its own solid blocks well inside it hide what is behind them.
void OverdrawTrimmer::cutTurned(const DrawItem& item) {
    // Only a shape wholly on the screen and in its scissor box is cut, since the pixels that a turned quad leaving
    // them covers are counted by its box, and those of its pieces would count more.
    const std::optional<TexturePlane> plane = TexturePlane::of(item.quad);
    if (!plane || item.bounds.area() < kSmallestBlockwiseArea || !(boxOf(item.quad) == item.bounds)) {
        kept_.push_back(item);
        return;
    }
    const Quad& quad = item.quad;
    const int outerCount = isTriangle(quad) ? 3 : 4;
    double area = 0;
    for (int corner = 1; corner + 1 < outerCount; ++corner) {
        area +=
            turn({quad[0].x, quad[0].y}, {quad[corner].x, quad[corner].y}, {quad[corner + 1].x, quad[corner + 1].y});
    }
    const double sense = area > 0 ? 1 : -1;

    enum Block : uint8_t { kShown, kGone, kSolid };
    const PixelBox blocks = Blocks::tilesUnder(item.bounds);
    const int width = blocks.right - blocks.left;
    turnedBlocks_.assign(static_cast<size_t>(width) * (blocks.top - blocks.bottom), kShown);
    const Texture* texture = item.state.texture;
    const OpacityMap* map = texture ? texture->getOpacityMap() : nullptr;
    const bool solidPaint = quad[0].color.a == 255;
    const PixelSize texels = texture ? texture->getPixelSize() : PixelSize{};
    // Each edge as a bound on x along a row: sense * (ex * (y - from.y) - ey * (x - from.x)) >= margin.
    struct Edge {
        double ex, ey, fromX, fromY, margin, slope;
    };
    std::array<Edge, 4> edges;
    for (int edge = 0; edge < outerCount; ++edge) {
        const Vertex& from = quad[edge];
        const Vertex& to = quad[(edge + 1) % outerCount];
        const double ex = to.x - from.x;
        const double ey = to.y - from.y;
        edges[edge] = {ex, ey, from.x, from.y, kHoleMargin * std::hypot(ex, ey), -sense * ey};
    }
    // The texels that a block shows lie within its first corner's and these reaches from there, in texels.
    const double uStep = plane->ux * texels.width * kBlock;
    const double vStep = plane->vx * texels.height * kBlock;
    const double uUp = plane->uy * texels.width * kBlock;
    const double vUp = plane->vy * texels.height * kBlock;
    const double uLow = std::min(0.0, uStep) + std::min(0.0, uUp);
    const double uHigh = std::max(0.0, uStep) + std::max(0.0, uUp);
    const double vLow = std::min(0.0, vStep) + std::min(0.0, vUp);
    const double vHigh = std::max(0.0, vStep) + std::max(0.0, vUp);
    bool anySolid = false;
    int gone = 0;
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        // The blocks of the row whose corners are all well inside: on the inner side of every edge.
        const double bottom = row * kBlock;
        double low = blocks.left * kBlock;
        double high = blocks.right * kBlock;
        for (int edge = 0; edge < outerCount; ++edge) {
            const Edge& bound = edges[edge];
            for (const double y : {bottom, bottom + kBlock}) {
                const double rest = sense * (bound.ex * (y - bound.fromY) + bound.ey * bound.fromX) - bound.margin;
                if (bound.slope > 0) {
                    low = std::max(low, -rest / bound.slope);
                } else if (bound.slope < 0) {
                    high = std::min(high, -rest / bound.slope);
                } else if (rest < 0) {
                    high = low;
                }
            }
        }
        const int first = std::max(blocks.left, static_cast<int>(std::ceil(low / kBlock)));
        const int last = std::min(blocks.right, static_cast<int>(std::floor(high / kBlock)));
        uint8_t* states = &turnedBlocks_[static_cast<size_t>(row - blocks.bottom) * width] - blocks.left;
        const PixelMask* hiddenInRow = &hidden_.at(0, row);
        double u = plane->u(first * kBlock, bottom) * texels.width;
        double v = plane->v(first * kBlock, bottom) * texels.height;
        for (int column = first; column < last; ++column, u += uStep, v += vStep) {
            if (hiddenInRow[column] == kWholeBlock) {
                states[column] = kGone;
                ++gone;
                continue;
            }
            Opacity opacity = !texture && solidPaint ? Opacity::Solid : Opacity::Mixed;
            if (map) {
                opacity = map->wholeOf(
                    static_cast<int>(std::floor(u + uLow)) - 1, static_cast<int>(std::floor(v + vLow)) - 1,
                    static_cast<int>(std::floor(u + uHigh)) + 1, static_cast<int>(std::floor(v + vHigh)) + 1);
                if (opacity == Opacity::Solid && !solidPaint) opacity = Opacity::Mixed;
            }
            states[column] = opacity == Opacity::Empty ? kGone : opacity == Opacity::Solid ? kSolid : kShown;
            anySolid = anySolid || opacity == Opacity::Solid;
            gone += opacity == Opacity::Empty;
        }
    }

    // The largest box of gone blocks, row by row from how far the gone blocks reach down from each.
    heights_.assign(static_cast<size_t>(width) + 1, 0);
    PixelBox best;
    for (int row = blocks.bottom; row < blocks.top && gone * kBlock * kBlock >= kSmallestTurnedHole; ++row) {
        const uint8_t* states = &turnedBlocks_[static_cast<size_t>(row - blocks.bottom) * width];
        for (int column = 0; column < width; ++column)
            heights_[column] = states[column] == kGone ? heights_[column] + 1 : 0;
        open_.clear();
        for (int column = 0; column <= width; ++column) {
            while (!open_.empty() && heights_[open_.back()] >= heights_[column]) {
                const int height = heights_[open_.back()];
                open_.pop_back();
                const int left = open_.empty() ? 0 : open_.back() + 1;
                const PixelBox box{left, row + 1 - height, column, row + 1};
                if (box.area() > best.area()) best = box;
            }
            open_.push_back(column);
        }
    }
    const PixelBox hole{(blocks.left + best.left) * kBlock, best.bottom * kBlock, (blocks.left + best.right) * kBlock,
                        best.top * kBlock};
    turnedPieces_.clear();
    if (hole.area() >= kSmallestTurnedHole && surround(quad, hole, turnedPieces_)) {
        for (const Quad& piece : turnedPieces_) {
            DrawItem& part = kept_.emplace_back(item);
            part.quad = piece;
            part.bounds = boxOf(piece);
        }
    } else {
        kept_.push_back(item);
    }

    if (!anySolid || item.state.clip != 0) return;
    for (int row = blocks.bottom; row < blocks.top; ++row) {
        const uint8_t* states = &turnedBlocks_[static_cast<size_t>(row - blocks.bottom) * width] - blocks.left;
        for (int column = blocks.left; column < blocks.right; ++column) {
            if (states[column] == kSolid) hide(column, row, kWholeBlock);
        }
    }
}

}  // namespace engine
