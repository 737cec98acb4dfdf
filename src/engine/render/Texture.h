#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class OpacityMap;
class Texture;

/// How a backend may hold a texture's pixels.
enum class TexelFormat {
    Rgba,
    /// White all through, so that one channel of coverage gives the premultiplied pixel: text, for one.
    White,
};

/// The graphics backend's copy of a texture.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    virtual void write(int x, int y, const Image& premultiplied) = 0;
};

/// The graphics backend, as textures see it. There is none in a headless run.
class TextureDevice {
public:
    static TextureDevice* current() { return current_; }
    /// Counts the backends made so far. What was handed to an earlier one went with it.
    static int generation() { return generation_; }
    /// Pixels handed over for a `White` texture, or written to one later, are to be white.
    virtual std::unique_ptr<DeviceTexture> upload(const Image& premultiplied, TexelFormat format) = 0;

protected:
    TextureDevice() {
        current_ = this;
        ++generation_;
    }
    ~TextureDevice() { current_ = nullptr; }

private:
    static inline TextureDevice* current_ = nullptr;
    static inline int generation_ = 0;
};

/// What a picture file holds, read on any thread and then handed to a `Texture`.
struct TextureData {
    std::string name;
    PixelSize size;
    std::string encoded;  ///< The file's bytes, until they are decoded: packed pixels that were checked, until drawn.
    Image pixels;         ///< Premultiplied.
    std::shared_ptr<const OpacityMap> opacity;

    /// The file that is read for a picture file: its packed pixels where they lie beside it, or else the file itself.
    static std::string fileOf(std::string_view path);
    /// The bytes of `fileOf(path)`. Nothing, with a logged error, when it cannot be read.
    static std::optional<std::string> readFile(std::string_view path);
    /// The size that a file's bytes claim, as PNG or packed pixels.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// False, with a logged error, when the pixels turn out to be damaged.
    bool decode();
    /// Reads a picture as far as it can be read without holding its pixels: packed pixels are checked and their map is
    /// read, and they stay packed until they are decoded; any other picture is decoded. False, with a logged error,
    /// when the file turns out to be damaged.
    bool check();
    bool isPacked() const { return Image::isPacked(encoded); }

private:
    /// Packed pixels, whose map lies beside them.
    bool unpack(std::string_view bytes);
    /// Reads the map of packed pixels of this size that have been checked; `rest` is what lies after their pixels.
    bool readMap(PixelSize of, std::string_view rest);
};

/// Makes the pixels of a texture that is not read from a file.
class TexturePainter {
public:
    virtual ~TexturePainter() = default;
    /// All of the texture's pixels at its present size, premultiplied.
    virtual Image paint() = 0;
};

/// A picture to draw from. It knows its size at once, decodes its pixels only when they are needed, and keeps no copy
/// of them once the backend has them: a picture from a file reads it again for a later backend, any other comes back
/// clear. Get one from `TextureCache`.
class Texture : public Ref {
public:
    Texture(TextureData data, float density);
    /// From pixels with straight alpha.
    explicit Texture(Image image, float density = 1, TexelFormat format = TexelFormat::Rgba);
    /// Clear all over, to be filled with `write`; unmapped, as writing would drop the map anyway.
    static RefPtr<Texture> makeClear(PixelSize size, float density, TexelFormat format);
    /// Painted by `painter`, which must outlive it or `forgetPainter` first, whenever a backend wants its pixels, and
    /// mapped as it is painted.
    static RefPtr<Texture> makePainted(PixelSize size, float density, TexturePainter& painter);

    const std::string& getName() const { return data_.name; }
    PixelSize getPixelSize() const { return data_.size; }
    Rect getTexels() const { return {0, 0, data_.size.width, data_.size.height}; }
    /// Pixels per point.
    float getDensity() const { return density_; }
    /// In points.
    Size getSize() const { return {data_.size.width / density_, data_.size.height / density_}; }

    /// Decodes the picture and hands it to the backend, unless that is done already.
    void prepare();
    /// As `prepare`, but leaves packed pixels packed until the picture is drawn: they take less memory than the
    /// backend's copy, and many a picture that a screen loads ahead is never shown.
    void prepareUnlessPacked();
    /// Replaces a block of pixels. Does nothing without a backend.
    void write(int x, int y, const Image& premultiplied);
    /// Has a painted texture painted afresh, at this size, before it is next drawn. Not while a frame is drawn: the
    /// quads drawn from it so far reckon with its size as it was.
    void repaint(PixelSize size);
    /// Leaves a painted texture as the backend has it, or clear for a later backend.
    void forgetPainter() { painter_ = nullptr; }

    DeviceTexture* getDeviceTexture() const { return deviceTexture_.get(); }
    /// Where a prepared picture is solid and where empty; null for small ones, which are not worth the trouble.
    const OpacityMap* getOpacityMap() const { return data_.opacity.get(); }

private:
    TextureData data_;
    float density_;
    TexelFormat format_ = TexelFormat::Rgba;
    TexturePainter* painter_ = nullptr;
    std::unique_ptr<DeviceTexture> deviceTexture_;
    int deviceGeneration_ = 0;
};

}  // namespace engine
