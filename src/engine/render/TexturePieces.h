#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame;

/// A sheet's picture that comes in pieces: a file beside it (`.pieces` in place of `.png`) holds each of the sheet's
/// pictures packed on its own, with the edge that is repeated around it on the sheet. Pictures are put on a page of
/// their own as they are asked for, and unpacked when the page is next drawn, so that the page holds only what is
/// used. The page starts small and grows as pictures come, always one texture, and lets go of the pictures that no
/// one uses when it must grow.
class TexturePieces : public Ref, private TexturePainter {
public:
    /// Whether the picture file comes in pieces.
    static bool exists(std::string_view picture);
    /// Null, with a logged error that names the file, when its list of pieces cannot be read.
    static RefPtr<TexturePieces> open(const std::string& picture, float density);

    struct Piece {
        int x, y, width, height;  ///< On the sheet, without the edge.
        uint32_t offset, length;  ///< Of its packed pixels in the file.
    };
    /// As `open` finds it.
    TexturePieces(std::string path, PixelSize sheetSize, int edge, std::vector<Piece> pieces, float density);
    TexturePieces(const TexturePieces&) = delete;
    TexturePieces& operator=(const TexturePieces&) = delete;
    ~TexturePieces() override;

    const std::string& getPath() const { return path_; }
    /// Of the sheet that the pieces were cut from.
    PixelSize getSheetSize() const { return sheetSize_; }
    /// What the frames of the sheet are drawn from.
    Texture& getPage() const { return *page_; }

    const std::vector<Piece>& getPieces() const { return pieces_; }
    /// The number of the piece that shows these texels of the sheet; nothing when the file has none.
    std::optional<int> find(const Rect& sheetTexels) const;
    /// A piece's premultiplied pixels, edge and all. Empty, with a logged error that names the file, when they are
    /// damaged.
    Image unpack(int number) const;
    /// Puts a frame of the sheet on the page, unless it is there already. False, with a logged error, when the page
    /// has no room for it. Not while a frame is drawn: the page may grow, and other frames move.
    bool place(SpriteFrame& frame);
    /// A frame of the sheet goes.
    void forget(const SpriteFrame& frame);

private:
    /// Where a piece lies on the page, edge and all.
    struct Spot {
        SpriteFrame* frame;
        int piece;
        int x, y;
    };
    /// A run of the page's columns and the lowest free row above them.
    struct Step {
        int x, top, width;
    };

    /// The piece's room on the page: its pixels with the edge, moved right and down as far as they lie past a cell
    /// of the opacity map on the sheet, so that the page maps them as the sheet did.
    PixelSize roomOf(const Piece& piece) const;
    /// Drops a piece at the lowest free place of the page that is `width` wide and at most `height` high.
    std::optional<Spot> findSpot(SpriteFrame& frame, int piece, int width);
    /// Lays out the frames again, tallest first, on as small a page as holds them. False when none would.
    bool layOut(std::vector<SpriteFrame*> frames);
    void moveFrame(SpriteFrame& frame, const Spot& spot) const;
    Image paint() override;

    std::string path_;
    PixelSize sheetSize_;
    int edge_;  ///< Repeated around each piece, and packed with it.
    std::vector<Piece> pieces_;
    std::map<std::tuple<int, int, int, int>, int> byTexels_;
    RefPtr<Texture> page_;
    std::vector<SpriteFrame*> frames_;  ///< Every frame of the sheet that is alive.
    std::vector<Spot> spots_;           ///< Of the frames on the page.
    std::vector<Step> skyline_;
    int width_ = 0;  ///< Of the page as laid out; its height is that of its lowest piece.
    int height_ = 0;
};

}  // namespace engine
