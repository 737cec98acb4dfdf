/*
 * Records the quads of a frame in pixels and turns them into a short list of batches for submit.
 * The draw calls drop what cannot be seen and keep the rest with its texture, shader and clip;
 * while a mask is open, its shapes take the quads instead. beginFrame has to come first, as it
 * sets the scale and the outermost clip that recording relies on. endFrame then sorts, trims,
 * batches and submits, in that order, because trimming and batching both depend on what lies above
 * what.
 */
#include "engine/render/BatchingRenderer.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. An
// additive colour gets alpha 0, which under premultiplied blending leaves the picture beneath at
// full strength, so both modes can share a batch.
Color4 premultiplied(Color4 color, BlendMode blend) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == BlendMode::Additive ? uint8_t{0} : color.a};
}

/// The first pixel whose centre lies beyond an edge. Wild values, not-a-number included, land far off screen.
int pixelAfter(float edge) {
    // Pixel n has its centre at n + 0.5, so an edge at 10.4 gives 10 and one at 10.6 gives 11. The
    // limits also keep the cast to int defined.
    constexpr int kFar = 1 << 14;
    // Written as a negation because comparisons with not-a-number are false, which sends it here
    // too.
    if (!(edge > -kFar)) return -kFar;
    return edge < kFar ? static_cast<int>(std::ceil(edge - 0.5f)) : kFar;
}

// A quad that holds no pixel's centre gets an empty box: edges at 3.6 and 4.4 both give 4. Such a
// quad is then not recorded.
PixelBox boundsOf(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {pixelAfter(left), pixelAfter(bottom), pixelAfter(right), pixelAfter(top)};
}

/// Reorders the corners of a rectangle that lies along the axes to start at the bottom left; false if it does not.
bool makeUpright(Quad& quad) {
    // Corner 2 needs no check, since a rectangle under an affine transform stays a parallelogram.
    // A quarter turn fails the test and counts as turned.
    if (quad[0].y != quad[1].y || quad[0].x != quad[3].x) return false;
    // Whole vertices change places, so a mirrored picture keeps its texture coordinates.
    if (quad[0].x > quad[1].x) quad = {quad[1], quad[0], quad[3], quad[2]};
    if (quad[0].y > quad[3].y) quad = {quad[3], quad[2], quad[1], quad[0]};
    return true;
}

/// Exact for upright items. Of a turned one that leaves the screen, it is an upper bound.
double coveredPixels(const DrawItem& item) {
    if (item.upright) return item.bounds.area();
    const Quad& q = item.quad;
    // Half the cross product of the diagonals is the area: 10 x 4 gives (10 * 4 + 4 * 10) / 2 =
    // 40. It holds for a triangle stored with its last corner doubled, too.
    const float area = std::abs(Vec2(q[2].x - q[0].x, q[2].y - q[0].y).cross({q[3].x - q[1].x, q[3].y - q[1].y})) / 2;
    return std::fmin(area, item.bounds.area());
}

}  // namespace

void BatchingRenderer::beginFrame(const Viewport& viewport) {
    const Rect& area = viewport.area;
    area_ = {pixelAfter(area.minX()), pixelAfter(area.minY()), pixelAfter(area.maxX()), pixelAfter(area.maxY())};
    screen_ = {0, 0, area_.right - area_.left, area_.top - area_.bottom};
    // Taken from the rounded box, so that the visible size fills whole pixels exactly: 960 points
    // across 1920 pixels make 2.
    pixelsPerPoint_ = {screen_.right / viewport.visibleSize.width, screen_.top / viewport.visibleSize.height};
    items_.clear();
    // Clip 0 is the whole screen and stays at the bottom of the stack, so there is always a clip
    // to record under.
    list_.clips.assign(1, {screen_});
    list_.masks.clear();
    clipStack_.assign(1, 0);
    setGlobalZ(0);
}

void BatchingRenderer::endFrame() {
    if (!std::ranges::is_sorted(items_, {}, &DrawItem::globalZ)) {
        // Stable, so that items of equal z keep the order in which they were drawn.
        std::ranges::stable_sort(items_, {}, &DrawItem::globalZ);
    }
    if (trimming_) trimmer_.trim(items_, screen_);
    gatherBatches();

    stats_ = {.screenPixels = static_cast<double>(screen_.area())};
    for (const DrawItem& item : items_) stats_.coveredPixels += coveredPixels(item);
    showWaitingFrame();
    stats_.drawCalls = submit(list_, area_);
}

// Quads of states A, B and A make two batches if the second A is clear of B, and three if it is
// not.
void BatchingRenderer::gatherBatches() {
    std::vector<Batch>& batches = list_.batches;
    batches.clear();
    // A fresh tile claims that batch 0 covers it. That costs nothing, as no batch comes before 0
    // and so no question about a later one is answered wrongly.
    covers_.reset(screen_);
    partsInTiles_.clear();
    for (const DrawItem& item : items_) {
        // A pixel's margin keeps the order where an edge falls on a pixel's centre, which the driver may round either
        // way.
        const PixelBox& box = item.bounds;
        const PixelBox near = PixelBox{box.left - 1, box.bottom - 1, box.right + 1, box.top + 1}.intersection(screen_);
        // The earliest batch of the item's state that nothing drawn near it comes after. Most items join the latest
        // batch, after which nothing is drawn, so that is answered by the tiles alone.
        auto found = batches.begin();
        for (;; ++found) {
            found = std::ranges::find(found, batches.end(), item.state, &Batch::state);
            if (found == batches.end() || !drawnAfter(near, static_cast<int>(found - batches.begin()))) break;
        }
        // An index, because adding a batch may move the vector and leave the iterator dangling.
        const int index = static_cast<int>(found - batches.begin());
        if (found == batches.end()) batches.push_back({item.state});
        batches[index].quads.push_back(item.quad);
        markDrawn(item.bounds, index);
    }
}

bool BatchingRenderer::drawnAfter(const PixelBox& near, int batch) {
    const PixelBox tiles = covers_.tilesUnder(near);
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const TileCover& cover = covers_.at(column, row);
            if (cover.latest <= batch) continue;
            if (cover.whole > batch) return true;
            for (int part = cover.firstPart; part >= 0; part = partsInTiles_[part].next) {
                const PartInTile& drawn = partsInTiles_[part];
                if (drawn.batch > batch && !drawn.box.intersection(near).isEmpty()) return true;
            }
        }
    }
    return false;
}

void BatchingRenderer::markDrawn(const PixelBox& box, int batch) {
    const PixelBox tiles = covers_.tilesUnder(box);
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            TileCover& cover = covers_.at(column, row);
            // A batch at least as late already covers the tile whole, and holds back newcomers no
            // less than this one would.
            if (batch <= cover.whole) continue;
            const PixelBox tile = TileGrid<TileCover>::pixelsOf(column, row);
            // The box lies within the screen, so a tile that sticks out over the edge is compared
            // by its visible part only.
            if (box.intersection(tile).area() == tile.intersection(screen_).area()) {
                // Whatever touches this tile from now on overlaps the box, and everything here is in earlier batches.
                cover = {batch, -1, batch};
            } else {
                // New parts go to the front of the tile's list. The links are indexes, since the
                // vector may move as it grows.
                partsInTiles_.push_back({box, batch, cover.firstPart});
                cover.firstPart = static_cast<int>(partsInTiles_.size()) - 1;
                cover.latest = std::max(cover.latest, batch);
            }
        }
    }
}

Vec2 BatchingRenderer::toPixels(Vec2 local, const Affine& toWorld) const {
    const Vec2 world = toWorld.apply(local);
    return {world.x * pixelsPerPoint_.x, world.y * pixelsPerPoint_.y};
}

Quad BatchingRenderer::makeQuad(const Rect& target, const Rect& uv, const Affine& toWorld, Color4 color) const {
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 pixel = toPixels({x, y}, toWorld);
        return Vertex{pixel.x, pixel.y, u, v, color};
    };
    // Counter-clockwise from the bottom left, as makeUpright expects. The texture's rows run
    // downwards while y runs up, so the bottom corners take the larger v.
    return {corner(target.minX(), target.minY(), uv.minX(), uv.maxY()),
            corner(target.maxX(), target.minY(), uv.maxX(), uv.maxY()),
            corner(target.maxX(), target.maxY(), uv.maxX(), uv.minY()),
            corner(target.minX(), target.maxY(), uv.minX(), uv.minY())};
}

void BatchingRenderer::drawQuad(Texture& texture, const Rect& texels, const Rect& target, const Affine& toWorld,
                                const Paint& paint) {
    if (paint.color.a == 0) return;
    const auto [width, height] = texture.getPixelSize();
    const Rect uv(texels.minX() / width, texels.minY() / height, texels.size.width / width,
                  texels.size.height / height);
    record(makeQuad(target, uv, toWorld, premultiplied(paint.color, paint.blend)), &texture, paint.shader, true);
}

void BatchingRenderer::drawTriangles(Texture& texture, std::span<const MeshPoint> points, const Affine& toWorld,
                                     const Paint& paint) {
    if (paint.color.a == 0) return;
    const PixelSize size = texture.getPixelSize();
    const Color4 color = premultiplied(paint.color, paint.blend);
    const auto corner = [&](const MeshPoint& point) {
        const Vec2 pixel = toPixels(point.position, toWorld);
        return Vertex{pixel.x, pixel.y, point.texel.x / size.width, point.texel.y / size.height, color};
    };
    for (; points.size() >= 3; points = points.subspan(3)) {
        // A triangle is stored as a quad with its last corner doubled, whose second half has no
        // area, so it can share batches with quads. One or two points left over at the end are
        // ignored.
        const Vertex last = corner(points[2]);
        record({corner(points[0]), corner(points[1]), last, last}, &texture, paint.shader, false);
    }
}

void BatchingRenderer::fillRect(const Rect& rect, const Affine& toWorld, Color4 color) {
    if (color.a == 0) return;
    record(makeQuad(rect, {}, toWorld, premultiplied(color, BlendMode::Normal)), nullptr, nullptr, true);
}

void BatchingRenderer::record(Quad quad, Texture* texture, const Shader* shader, bool rectangle) {
    const int clip = clipStack_.back();
    const PixelBox bounds = boundsOf(quad).intersection(list_.clips[clip].scissor);
    if (bounds.isEmpty()) return;
    if (texture) texture->prepare();

    const DrawState state{texture, shader, clip};
    // Mask shapes skip sorting and trimming. They join only the latest batch, which keeps them in
    // the order drawn.
    if (openMask_) {
        std::vector<Batch>& shapes = openMask_->shapes;
        if (shapes.empty() || shapes.back().state != state) shapes.push_back({state});
        shapes.back().quads.push_back(quad);
        return;
    }
    const bool upright = rectangle && makeUpright(quad);
    items_.push_back({quad, state, bounds, getGlobalZ(), upright});
}

void BatchingRenderer::pushScissor(const Rect& rect, const Affine& toWorld) {
    Clip clip = list_.clips[clipStack_.back()];
    // Narrows the enclosing clip and cannot widen it. A turned rectangle clips to the box around
    // it.
    clip.scissor = clip.scissor.intersection(boundsOf(makeQuad(rect, {}, toWorld, {})));
    pushClip(clip);
}

void BatchingRenderer::beginMask(float alphaThreshold) {
    openMask_ = Mask{.alphaThreshold = alphaThreshold};
}

void BatchingRenderer::pushMask(bool inverted) {
    Clip clip = list_.clips[clipStack_.back()];
    Mask& mask = list_.masks.emplace_back(std::move(openMask_).value_or(Mask{}));
    // Moving out of an optional does not empty it, and record would go on collecting shapes for as
    // long as it held a mask.
    openMask_.reset();
    mask.parent = clip.mask;
    mask.inverted = inverted;
    clip.mask = static_cast<int>(list_.masks.size()) - 1;
    pushClip(clip);
}

void BatchingRenderer::pushClip(const Clip& clip) {
    clipStack_.push_back(static_cast<int>(list_.clips.size()));
    // Clips stay listed after popClip, because recorded items refer to them by number until the
    // frame is submitted.
    list_.clips.push_back(clip);
}

void BatchingRenderer::popClip() {
    if (clipStack_.size() > 1) clipStack_.pop_back();
}

}  // namespace engine
