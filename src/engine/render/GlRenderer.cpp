#include "engine/render/GlRenderer.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/BatchingRenderer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// As many as 16-bit indices can reach.
constexpr size_t kQuadsPerCall = 16384;
constexpr int kStencilBits = 8;

constexpr const char* kVertexSource = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoord;
uniform vec2 uScreenSize;
varying vec4 vColor;
varying vec2 vTexCoord;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vTexCoord = aTexCoord;
})";

// Medium precision cannot address the texels of a large sheet, and a software rasteriser is slower with it.
constexpr const char* kFragmentInputs = R"(
precision highp float;
uniform highp sampler2D uTexture;
uniform float uAlphaThreshold;
varying vec4 vColor;
varying vec2 vTexCoord;
)";

Shader builtIn(const std::string& name, const std::string& body) {
    return {name, kVertexSource, kFragmentInputs + ("void main() {" + body + "}")};
}

/// How the context holds a white texture: in one channel read out to all four where it can say so, else in two.
struct WhiteTexels {
    GLint internalFormat;
    GLenum format;
    int channels;
};

bool isEs3Context() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::string_view(version).starts_with("OpenGL ES ") &&
           std::string_view(version).substr(10) >= "3";
}

WhiteTexels whiteTexelsOfContext() {
    return isEs3Context() ? WhiteTexels{GL_R8, GL_RED, 1} : WhiteTexels{GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, 2};
}

/// What the textures of a context tell its renderer. Textures held by caches may outlive it, and then leave the context
/// alone.
struct ContextState {
    /// A texture has been deleted since the driver last let go of what it set up for frames before.
    bool texturesDeleted = false;
};

class GlTexture final : public DeviceTexture {
public:
    GlTexture(const Image& image, const WhiteTexels* white, std::weak_ptr<ContextState> context)
        : white_(white), context_(std::move(context)) {
        glGenTextures(1, &id_);
        bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!white_) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.row(0));
            return;
        }
        if (white_->channels == 1) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, white_->internalFormat, image.getWidth(), image.getHeight(), 0, white_->format,
                     GL_UNSIGNED_BYTE, coverage(image).data());
    }

    // Caches outlive the window, and by then their textures have gone with its context.
    ~GlTexture() override {
        const std::shared_ptr<ContextState> context = context_.lock();
        if (!context) return;
        glDeleteTextures(1, &id_);
        context->texturesDeleted = true;
    }

    void write(int x, int y, const Image& image) override {
        bind();
        if (white_) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), white_->format,
                            GL_UNSIGNED_BYTE, coverage(image).data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                            image.row(0));
        }
    }

    void bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

private:
    /// The alpha of white pixels, in as many channels as the texture has.
    std::vector<uint8_t> coverage(const Image& image) const {
        const auto channels = static_cast<size_t>(white_->channels);
        std::vector<uint8_t> texels(static_cast<size_t>(image.getWidth()) * image.getHeight() * channels);
        uint8_t* texel = texels.data();
        for (int y = 0; y < image.getHeight(); ++y) {
            for (const Color4* pixel = image.row(y); pixel != image.row(y) + image.getWidth(); ++pixel) {
                for (size_t channel = 0; channel < channels; ++channel) *texel++ = pixel->a;
            }
        }
        return texels;
    }

    GLuint id_ = 0;
    const WhiteTexels* white_;  ///< Null for one of all four channels.
    std::weak_ptr<ContextState> context_;
};

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

class GlRenderer final : public BatchingRenderer, private TextureDevice {
public:
    GlRenderer();
    ~GlRenderer() override {
        forgetLastFrame();
        glDeleteBuffers(1, &indexBuffer_);
    }

    Image capture() override;
    void finish() override;

private:
    std::unique_ptr<DeviceTexture> upload(const Image& image, TexelFormat format) override {
        return std::make_unique<GlTexture>(image, format == TexelFormat::White ? &white_ : nullptr, context_);
    }
    int submit(const DrawList& list, const PixelBox& area) override;

    void applyScissor(const PixelBox& box);
    void applyMask(const DrawList& list, int index);
    const GlProgram& programFor(const DrawState& state);
    void use(const GlProgram& program);
    void draw(const Batch& batch);
    /// Draws the quads with the program in use, in one call.
    static void drawCall(std::span<const Quad> quads);
    /// Hands the frame to the rasteriser, behind the one before, and waits until that one is finished.
    void handOver();
    /// Has the driver let go of what it set up for earlier frames, which may keep the pixels of deleted textures.
    void clearEarlierFrames();
    void forgetLastFrame() {
        if (lastFrame_) glDeleteSync(std::exchange(lastFrame_, nullptr));
    }

    std::shared_ptr<ContextState> context_ = std::make_shared<ContextState>();
    WhiteTexels white_ = whiteTexelsOfContext();
    GlProgram flat_{builtIn("flat", "gl_FragColor = vColor;")};
    GlProgram textured_{builtIn("textured", "gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;")};
    GlProgram alphaTest_{builtIn("alpha test",
                                 "gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;"
                                 "if (gl_FragColor.a <= uAlphaThreshold) discard;")};
    std::unordered_map<const Shader*, GlProgram> custom_;
    GLuint indexBuffer_ = 0;

    PixelBox area_;
    const GlProgram* program_ = nullptr;
    int drawCalls_ = 0;
    /// The driver may still be rasterising the last frame.
    bool inFlight_ = false;
    /// Where the context can tell when a frame is done: the last frame handed over, which may still be rasterised.
    const bool fences_ = isEs3Context();
    GLsync lastFrame_ = nullptr;
    /// The next frame is set up only once the last one is finished, so that the driver needs no third place for it.
    bool settle_ = false;
};

GlRenderer::GlRenderer() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kColor, GlProgram::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows of one or two channels are packed tight.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glClearColor(0, 0, 0, 1);
}

int GlRenderer::submit(const DrawList& list, const PixelBox& area) {
    // Only one frame is in flight: the last one is finished before the game goes on from this one, which also keeps
    // the time that the driver takes over it within the frames. Where the context can tell when the last frame is
    // done, the driver sets up this frame's calls while the rasteriser finishes that one, which would otherwise idle
    // meanwhile.
    if (!lastFrame_ || settle_) finish();
    area_ = area;
    program_ = nullptr;
    drawCalls_ = 0;
    glViewport(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT);

    int clipIndex = 0;
    int maskInStencil = Mask::kNone;
    for (const Batch& batch : list.batches) {
        if (batch.state.clip != clipIndex) {
            clipIndex = batch.state.clip;
            const Clip& clip = list.clips[clipIndex];
            setEnabled(GL_STENCIL_TEST, clip.mask != Mask::kNone);
            if (clip.mask != Mask::kNone && clip.mask != maskInStencil) {
                applyMask(list, clip.mask);
                maskInStencil = clip.mask;
            }
            applyScissor(clip.scissor);
        }
        setEnabled(GL_BLEND, batch.state.blended);
        use(programFor(batch.state));
        draw(batch);
    }
    handOver();
    return drawCalls_;
}

void GlRenderer::handOver() {
    GLsync before = std::exchange(lastFrame_, fences_ ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr);
    // Starts the rasteriser on this frame as soon as it is done with the one before, so that it works while the game
    // goes on with the next frame.
    glFlush();
    if (before) {
        glClientWaitSync(before, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(before);
    }
    if (lastFrame_ && context_->texturesDeleted) clearEarlierFrames();
    inFlight_ = true;
}

// The driver keeps what it set up for a frame, and with it every texture that the frame draws, until it sets up a
// later frame in the same place. It takes the first place whose frame is done, so while frames are handed over behind
// each other it takes turns between two; but once every frame is done before the next is set up, as on a quiet
// screen, it takes the first place each time, and the second goes on holding the textures of the frame it last had,
// deleted or not: up to 30 MB of a fight's pictures at the world map, and so on through the next loading screen. So
// once a texture has been deleted, a frame that draws nothing is set up behind this one while this one is still
// being rasterised, which takes the other place and clears it; the next frame waits until both are done, so that the
// driver never needs a third. Should this frame be done before the other is set up, it is tried again behind the next.
void GlRenderer::clearEarlierFrames() {
    // One pixel that is not written.
    static constexpr Quad kPixel{{{0, 0, 0, 0, {}}, {1, 0, 0, 0, {}}, {1, 1, 0, 0, {}}, {0, 1, 0, 0, {}}}};
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    use(flat_);
    drawCall({&kPixel, 1});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLsync frame = std::exchange(lastFrame_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    if (glClientWaitSync(frame, 0, 0) == GL_TIMEOUT_EXPIRED) context_->texturesDeleted = false;
    glDeleteSync(frame);
    settle_ = true;
}

void GlRenderer::finish() {
    settle_ = false;
    if (std::exchange(inFlight_, false)) glFinish();
    forgetLastFrame();
}

void GlRenderer::applyScissor(const PixelBox& box) {
    setEnabled(GL_SCISSOR_TEST, box.area() < area_.area());
    glScissor(area_.left + box.left, area_.bottom + box.bottom, box.right - box.left, box.top - box.bottom);
}

/// Draws a mask and those around it into one stencil bit each, and sets the test that they add up to.
void GlRenderer::applyMask(const DrawList& list, int index) {
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    GLuint used = 0;
    GLint wanted = 0;
    for (int bit = 0; index != Mask::kNone && bit < kStencilBits; ++bit) {
        const Mask& mask = list.masks[index];
        glStencilMask(1u << bit);
        for (const Batch& shape : mask.shapes) {
            const bool testAlpha = shape.state.texture && mask.alphaThreshold < 1;
            use(testAlpha ? alphaTest_ : flat_);
            if (testAlpha) alphaTest_.setAlphaThreshold(mask.alphaThreshold);
            draw(shape);
        }
        used |= 1u << bit;
        if (!mask.inverted) wanted |= 1 << bit;
        index = mask.parent;
    }

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, wanted, used);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

const GlProgram& GlRenderer::programFor(const DrawState& state) {
    if (!state.texture) return flat_;
    if (!state.shader) return textured_;
    const GlProgram& program = custom_.try_emplace(state.shader, *state.shader).first->second;
    return program.isValid() ? program : textured_;
}

void GlRenderer::use(const GlProgram& program) {
    if (program_ == &program) return;
    program_ = &program;
    program.use(static_cast<float>(area_.right - area_.left), static_cast<float>(area_.top - area_.bottom));
}

void GlRenderer::draw(const Batch& batch) {
    if (const Texture* texture = batch.state.texture) static_cast<GlTexture*>(texture->getDeviceTexture())->bind();
    for (size_t first = 0; first < batch.quads.size(); first += kQuadsPerCall) {
        drawCall(std::span(batch.quads).subspan(first, std::min(kQuadsPerCall, batch.quads.size() - first)));
        ++drawCalls_;
    }
}

void GlRenderer::drawCall(std::span<const Quad> quads) {
    const Vertex& vertex = quads.front()[0];
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.x);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.u);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertex.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

Image GlRenderer::capture() {
    if (area_.isEmpty()) return {};
    const int width = area_.right - area_.left;
    const int height = area_.top - area_.bottom;
    Image image(width, height);
    inFlight_ = false;
    forgetLastFrame();
    glReadPixels(area_.left, area_.bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(image.row(y), image.row(y) + width, image.row(height - 1 - y));
    return image;
}

}  // namespace

std::unique_ptr<Renderer> createGlRenderer() {
    return std::make_unique<GlRenderer>();
}

}  // namespace engine
