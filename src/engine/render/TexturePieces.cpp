/*
 * Reads the list of separately packed pieces of a sheet and fits those that are asked for onto one
 * page, along a skyline of its lowest free rows. Opening checks the whole list first, so that
 * later arithmetic on positions needs no checks. Placing a frame only reserves its spot and moves
 * its texels; pixels are read from the file when the page's texture calls back for them. Spots,
 * skyline and page size describe one layout, and a new spot is followed by a repaint. When a frame
 * finds no room, the layout is made anew, so frames placed earlier may move.
 */
#include "engine/render/TexturePieces.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "PIECES1\n";
// After the magic come the count of pieces in 4 bytes, the sheet's width and height in 2 each and
// the edge in 1; the last 3 are not read.
constexpr size_t kHeader = kMagic.size() + 12;
constexpr size_t kEntry = 16;
/// The side of the squares that an opacity map tells apart.
constexpr int kMapCell = 4;
/// A page starts this wide and doubles in width, up to the widest, as it must; it is at most as high as it is wide.
constexpr int kFirstWidth = 512;
constexpr int kWidest = 2048;

// Little-endian: the bytes 00 02 give 512. The caller must have checked that the bytes are there.
uint32_t readNumber(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t byte = 0; byte < size; ++byte) value |= uint32_t{static_cast<uint8_t>(bytes[at + byte])} << (8 * byte);
    return value;
}

// For values from 0 up: with a step of 4, 13 becomes 16 and 12 stays 12.
int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

std::string piecesPathOf(std::string_view picture) {
    constexpr std::string_view kPng = ".png";
    if (picture.ends_with(kPng)) picture.remove_suffix(kPng.size());
    return std::string(picture) + ".pieces";
}

}  // namespace

bool TexturePieces::exists(std::string_view picture) {
    return Files::exists(piecesPathOf(picture));
}

RefPtr<TexturePieces> TexturePieces::open(const std::string& picture, float density) {
    const std::string path = piecesPathOf(picture);
    const std::optional<std::string> header = Files::readPart(path, 0, kHeader);
    if (!header) return nullptr;
    // The numbers below are read only from a whole header, as a short one would be indexed past
    // its end.
    const bool whole = header->size() == kHeader && header->starts_with(kMagic);
    const uint32_t count = whole ? readNumber(*header, kMagic.size(), 4) : 0;
    const PixelSize sheet{whole ? static_cast<int>(readNumber(*header, kMagic.size() + 4, 2)) : 0,
                          whole ? static_cast<int>(readNumber(*header, kMagic.size() + 6, 2)) : 0};
    const int edge = whole ? static_cast<int>(readNumber(*header, kMagic.size() + 8, 1)) : 0;
    // Every piece takes a pixel of the sheet at least.
    const bool sane = whole && count > 0 && sheet.width > 0 && sheet.height > 0 && sheet.width <= Image::kMaxSide &&
                      sheet.height <= Image::kMaxSide && count <= static_cast<uint32_t>(sheet.width * sheet.height);
    const std::optional<std::string> entries =
        sane ? Files::readPart(path, kHeader, size_t{count} * kEntry) : std::nullopt;
    if (!sane || !entries || entries->size() != count * kEntry) {
        logError("{}: not a whole file of pieces", path);
        return nullptr;
    }
    std::vector<Piece> pieces;
    for (size_t at = 0; at < entries->size(); at += kEntry) {
        const Piece piece{static_cast<int>(readNumber(*entries, at, 2)),
                          static_cast<int>(readNumber(*entries, at + 2, 2)),
                          static_cast<int>(readNumber(*entries, at + 4, 2)),
                          static_cast<int>(readNumber(*entries, at + 6, 2)),
                          readNumber(*entries, at + 8, 4),
                          readNumber(*entries, at + 12, 4)};
        // The piece must lie on the sheet with its edge. This also keeps x and y less the edge
        // from going negative, which the remainders by the map's cell rely on. Offset and length
        // are not checked here: a piece that is cut short shows when it is unpacked.
        if (piece.width <= 0 || piece.height <= 0 || piece.x < edge || piece.y < edge ||
            piece.x + piece.width + edge > sheet.width || piece.y + piece.height + edge > sheet.height) {
            logError("{}: piece {} does not lie on the sheet of {} x {}", path, pieces.size(), sheet.width,
                     sheet.height);
            return nullptr;
        }
        pieces.push_back(piece);
    }
    return makeRef<TexturePieces>(path, sheet, edge, std::move(pieces), density);
}

// Where two pieces have the same texels, the first stays in the index. The page has no size until
// a frame is placed.
TexturePieces::TexturePieces(std::string path, PixelSize sheetSize, int edge, std::vector<Piece> pieces, float density)
    : path_(std::move(path)), sheetSize_(sheetSize), edge_(edge), pieces_(std::move(pieces)) {
    for (size_t index = 0; index < pieces_.size(); ++index) {
        const Piece& piece = pieces_[index];
        byTexels_.try_emplace({piece.x, piece.y, piece.width, piece.height}, static_cast<int>(index));
    }
    page_ = Texture::makePainted({}, density, *this);
}

// Others may still hold the page, which has only a plain pointer to its painter.
TexturePieces::~TexturePieces() {
    page_->forgetPainter();
}

// All four numbers must match a piece, with fractions cut off; a part of a piece is not found.
std::optional<int> TexturePieces::find(const Rect& sheetTexels) const {
    const auto found =
        byTexels_.find({static_cast<int>(sheetTexels.origin.x), static_cast<int>(sheetTexels.origin.y),
                        static_cast<int>(sheetTexels.size.width), static_cast<int>(sheetTexels.size.height)});
    return found == byTexels_.end() ? std::nullopt : std::optional(found->second);
}

// With an edge of 1, a piece at x 11 that is 10 wide starts 2 past a cell, as 10 % 4 is 2, and
// takes 2 + 10 + 2 = 14 columns, rounded up to 16. As rooms are whole cells, spots start on a cell
// too.
PixelSize TexturePieces::roomOf(const Piece& piece) const {
    const int left = (piece.x - edge_) % kMapCell;
    const int top = (piece.y - edge_) % kMapCell;
    return {roundUp(left + piece.width + 2 * edge_, kMapCell), roundUp(top + piece.height + 2 * edge_, kMapCell)};
}

// The width limits the page's height as well. A spot that is found is taken from the skyline at
// once; without room the skyline stays as it was.
std::optional<TexturePieces::Spot> TexturePieces::findSpot(SpriteFrame& frame, int piece, int width) {
    const PixelSize room = roomOf(pieces_[piece]);
    if (room.width > width) return std::nullopt;
    // The lowest place, and the leftmost of those, where the piece rests on the pieces below it.
    std::optional<std::pair<int, int>> best;  // y, x
    for (size_t first = 0; first < skyline_.size(); ++first) {
        const int x = skyline_[first].x;
        // Steps run from left to right, so the later ones would stick out too.
        if (x + room.width > width) break;
        int y = 0;
        // The piece rests on the highest step under it; lower gaps beneath are lost until the next
        // layout.
        for (size_t step = first; step < skyline_.size() && skyline_[step].x < x + room.width; ++step) {
            y = std::max(y, skyline_[step].top);
        }
        if (!best || std::pair(y, x) < *best) best = {y, x};
    }
    if (!best || best->first + room.height > width) return std::nullopt;
    const auto [y, x] = *best;
    const int right = x + room.width;
    // Steps are kept in order: what is left of the piece, its own top, what is right of it. With
    // {0, 8, 16} and {16, 4, 496} as x, top and width, a room of 16 x 8 goes to x 16, y 4, and
    // leaves {0, 8, 16}, {16, 12, 16} and {32, 4, 480}.
    std::vector<Step> next;
    for (const Step& step : skyline_) {
        if (step.x < x) next.push_back({step.x, step.top, std::min(step.width, x - step.x)});
    }
    next.push_back({x, y + room.height, room.width});
    for (const Step& step : skyline_) {
        if (step.x + step.width > right) {
            const int from = std::max(step.x, right);
            next.push_back({from, step.top, step.x + step.width - from});
        }
    }
    skyline_ = std::move(next);
    return Spot{&frame, piece, x, y};
}

// With an edge of 1, the piece at x 11 in a spot at x 16 gets 16 + 2 + 1 = 19, which is 3 past a
// cell, as 11 is.
void TexturePieces::moveFrame(SpriteFrame& frame, const Spot& spot) const {
    const Piece& piece = pieces_[spot.piece];
    const int left = (piece.x - edge_) % kMapCell;
    const int top = (piece.y - edge_) % kMapCell;
    frame.texels_.origin = Vec2(spot.x + left + edge_, spot.y + top + edge_);
    frame.placed_ = true;
}

bool TexturePieces::place(SpriteFrame& frame) {
    if (frame.placed_) return true;
    if (width_ == 0) {
        width_ = kFirstWidth;
        skyline_ = {{0, 0, width_}};
    }
    if (const std::optional<Spot> spot = findSpot(frame, frame.piece_, width_)) {
        spots_.push_back(*spot);
        moveFrame(frame, *spot);
        height_ = std::max(height_, spot->y + roomOf(pieces_[frame.piece_]).height);
        page_->repaint({width_, height_});
        return true;
    }
    // No room: the page starts again from the frames that are in use, which may make room or grow it.
    std::vector<SpriteFrame*> keeping{&frame};
    // A frame with a single reference is dropped. All lose their mark, so that a dropped one is
    // placed anew when it is asked for; the layout marks those it keeps.
    for (const Spot& spot : spots_) {
        if (spot.frame->getReferenceCount() > 1) keeping.push_back(spot.frame);
        spot.frame->placed_ = false;
    }
    if (layOut(std::move(keeping))) return true;
    logError("{}: no page of {} x {} holds the pictures in use", path_, kWidest, kWidest);
    return false;
}

// Starts from the first width each time, so the page may shrink as well as grow. The piece number
// settles ties in the order.
bool TexturePieces::layOut(std::vector<SpriteFrame*> frames) {
    std::ranges::sort(frames, [&](const SpriteFrame* a, const SpriteFrame* b) {
        const PixelSize roomA = roomOf(pieces_[a->piece_]);
        const PixelSize roomB = roomOf(pieces_[b->piece_]);
        return std::tuple(-roomA.height, -roomA.width, a->piece_) < std::tuple(-roomB.height, -roomB.width, b->piece_);
    });
    for (int width = kFirstWidth; width <= kWidest; width *= 2) {
        skyline_ = {{0, 0, width}};
        spots_.clear();
        height_ = 0;
        for (SpriteFrame* frame : frames) {
            const std::optional<Spot> spot = findSpot(*frame, frame->piece_, width);
            if (!spot) break;
            spots_.push_back(*spot);
            height_ = std::max(height_, spot->y + roomOf(pieces_[frame->piece_]).height);
        }
        if (spots_.size() < frames.size()) continue;
        width_ = width;
        // Frames move only once all have a spot, so a width that fails leaves them alone. Spots
        // and frames are in the same order here.
        for (size_t index = 0; index < frames.size(); ++index) moveFrame(*frames[index], spots_[index]);
        page_->repaint({width_, height_});
        return true;
    }
    // Nothing is on the page now; what was on it is asked for again.
    skyline_ = {{0, 0, width_}};
    spots_.clear();
    height_ = 0;
    page_->repaint({width_, height_});
    return false;
}

// Spots hold plain pointers, so a frame must be taken out before it is gone. Its room stays taken
// on the skyline until the next layout.
void TexturePieces::forget(const SpriteFrame& frame) {
    std::erase_if(spots_, [&](const Spot& spot) { return spot.frame == &frame; });
}

Image TexturePieces::unpack(int number) const {
    const Piece& piece = pieces_[number];
    const std::string name = fmt::format("{} (the piece at {}, {})", path_, piece.x, piece.y);
    const std::optional<std::string> bytes = Files::readPart(path_, piece.offset, piece.length);
    if (!bytes) return {};
    if (bytes->size() != piece.length) {
        logError("{}: the piece is cut short", name);
        return {};
    }
    // A piece's own opacity map may follow its pixels; the page is mapped as it is painted.
    std::string_view map;
    Image pixels = Image::unpack(*bytes, name, &map);
    if (pixels.isEmpty()) return {};
    // Painting copies whole rows without looking at the piece's room, so a larger picture would
    // run over its neighbours or off the page.
    if (pixels.getWidth() != piece.width + 2 * edge_ || pixels.getHeight() != piece.height + 2 * edge_) {
        logError("{}: the piece is not of {} x {} pixels with its edge", name, piece.width, piece.height);
        return {};
    }
    return pixels;
}

// Reads each piece from the file again, as no unpacked pixels are kept. One that cannot be
// unpacked is empty and copies nothing, while the others are still painted.
Image TexturePieces::paint() {
    Image page(width_, height_);
    for (const Spot& spot : spots_) {
        const Image pixels = unpack(spot.piece);
        const Piece& piece = pieces_[spot.piece];
        // Unlike in `moveFrame`, the edge is not added, since the unpacked pixels begin with it.
        const int left = spot.x + (piece.x - edge_) % kMapCell;
        const int top = spot.y + (piece.y - edge_) % kMapCell;
        for (int y = 0; y < pixels.getHeight(); ++y) {
            std::memcpy(page.row(top + y) + left, pixels.row(y), pixels.getWidth() * sizeof(Color4));
        }
    }
    return page;
}

}  // namespace engine
