#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "stage/render/gl/GlUploads.h"

namespace Quorlin::Stage {

using Core::Shared;

/// How a texture samples and stores its pixels.
struct TextureOptions {
    bool linear = true;  ///< linear filtering (art is drawn larger and scaled down)
    bool mipmaps = false;
    bool repeat = false;      ///< wrap instead of clamping to the edge
    bool premultiply = true;  ///< straight-alpha input is premultiplied on load
};

/// Where a texture's storage is made and filled: on the thread of the GL context that draws it,
/// or on the display's upload thread where it has one.
enum class MadeOn : std::uint8_t { ThisThread, UploadThread };

/// Pixel layout of a texture in video memory.
enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };

/// An image in video memory. Without a GL context (logic tests, tools) a texture keeps only
/// its size and draws nothing. Unload (or the destructor) frees the video memory.
class Texture : public Core::Object {
public:
    /// Decodes PNG bytes (any colour type is expanded to RGBA8). Throws std::runtime_error
    /// with the reason when the bytes are not a readable PNG.
    static Shared<Texture> FromPng(std::span<const std::uint8_t> png, TextureOptions options = {},
                                   std::string name = {});
    /// RGBA8 pixels decoded from a PNG, ready for the video memory (premultiplied when asked).
    struct Decoded {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        bool premultiplied = false;
    };
    /// The CPU half of FromPng: needs no GL context, so any thread may run it. Throws like FromPng.
    static Decoded DecodePng(std::span<const std::uint8_t> png, TextureOptions options, const std::string& name);
    /// Reads a texture's PNG bytes, on any thread (a decode worker); empty when they can no longer be had.
    using PngRead = std::function<std::vector<std::uint8_t>()>;
    /// Asked, on the thread of the context, each time a texture's PNG bytes are needed again: the
    /// read it returns holds what it reads from (a bundle) until it has run, so a bundle closed
    /// after the ask still gives the bytes. Empty when they can no longer be had.
    using PngSource = std::function<PngRead()>;
    /// The GL half of FromPng, on the thread of the context. With a `source` the texture can be
    /// released (Release), to be read and decoded again when next drawn. Made on the upload thread
    /// (`MadeOn::UploadThread`, where the display has one: Gl::Uploads) a page without mipmaps is made
    /// there, with the pixels handed over; its first use here (a draw, Handle, IsLoaded, an update, its
    /// release or deletion) waits for it. That pays where many pages are made together and drawn frames
    /// later (a screen's atlases); a texture drawn at once would only wait for the thread.
    static Shared<Texture> FromDecoded(Decoded image, TextureOptions options, std::string name = {},
                                       PngSource source = {}, MadeOn madeOn = MadeOn::ThisThread);
    /// FromDecoded for pixels decoded ahead of need (a bundle loaded in the background): they are
    /// held as they are and sent to video memory when the texture is first drawn or realized, as a
    /// page decoded ahead is (in strips, in a frame that must not wait: RealizeWithoutWaiting).
    static Shared<Texture> FromDecodedWhenDrawn(Decoded image, TextureOptions options, std::string name,
                                                PngSource source = {});
    /// From straight-alpha RGBA8 pixels, rows top first.
    static Shared<Texture> FromPixels(int width, int height, const std::uint8_t* rgba, TextureOptions options = {},
                                      std::string name = {});
    /// Deferred textures that are realized together: the first draw of one decodes them all.
    struct DeferredSet {
        std::vector<Core::Ref<Texture>> textures;
    };
    /// A texture from PNG bytes whose pixels are decoded and sent to video memory only when it is
    /// first drawn (or realized), with the rest of its `set`: until then it costs its compressed
    /// bytes. The size is read from the PNG header now; throws like FromPng when the bytes are not a PNG.
    /// With a `source` it keeps no bytes at all: the source reads them when the texture is first drawn,
    /// and again after each release (Release).
    static Shared<Texture> FromPngDeferred(std::vector<std::uint8_t> png, TextureOptions options = {},
                                           std::string name = {}, std::shared_ptr<DeferredSet> set = {},
                                           PngSource source = {});
    /// The width and height in a PNG header; throws like FromPng when there is none.
    static std::pair<int, int> PngSize(std::span<const std::uint8_t> png, const std::string& name);
    /// Decodes the pixels of deferred textures and of the rest of their sets (side by side on a few
    /// threads) and uploads them, on the thread of the context. A texture that fails to decode is
    /// logged and draws nothing.
    static void Realize(const std::vector<Texture*>& textures);

    /// An empty single-channel texture (glyph atlases); fill it with Update.
    static Shared<Texture> CreateAlpha(int width, int height, std::string name = {});

    Texture() = default;
    ~Texture() override;

    /// Replaces a rectangle of pixels (same format as the texture; rows top first, tightly packed).
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// Frees the video memory; the texture then draws nothing.
    void Unload();
    /// Frees the pixels of a texture that can read its PNG again (a deferred one with a source): it
    /// waits for its next draw to be decoded once more. False for any other texture and for one
    /// that holds no pixels now.
    bool Release();
    /// Can be released (made with a source, not unloaded).
    bool IsReleasable() const { return static_cast<bool>(_source); }

    /// Starts the next drawn frame (the renderer, once a frame) and returns its number.
    static std::uint64_t BeginFrame();
    /// The number of the frame being drawn.
    static std::uint64_t CurrentFrame();
    /// Notes that this texture is drawn in the current frame.
    void MarkDrawn() const { _lastDrawn = CurrentFrame(); }
    /// The last frame that drew it (0: none).
    std::uint64_t LastDrawn() const { return _lastDrawn; }
    /// Releases every texture that can be released and was not drawn since `frame` (a frame's
    /// number): what a screen that has gone drew. Returns the bytes of pixels freed.
    static std::size_t ReleaseNotDrawnSince(std::uint64_t frame);

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool IsPremultiplied() const { return _premultiplied; }
    /// Has video memory in the current GL context.
    bool IsLoaded() const;
    /// Waits for its first draw to decode its pixels (FromPngDeferred).
    bool IsDeferred() const { return _deferred != nullptr; }
    /// Decodes and uploads a deferred texture now; nothing for any other.
    void Realize() { Realize({this}); }
    /// Starts reading and decoding a deferred texture's pixels on a worker, ahead of the draw that will need them
    /// (a graphic still hidden, art just outside the view): that draw then waits for this one decode,
    /// if it is not done yet, and only uploads. Nothing for any other texture or one already decoding.
    /// A decode ahead of a releasable page that no frame drew is dropped by ReleaseNotDrawnSince.
    void DecodeAhead();
    /// A decode ahead was started and its pixels are not uploaded yet.
    bool IsDecodingAhead() const { return _ahead != nullptr; }
    /// Realize for a frame that must not wait: a deferred texture (with the rest of its set) is
    /// read and decoded ahead on a worker, and once its pixels are there they are uploaded, within what the
    /// frame may spend on uploads (kUploadBudgetMs). True once it waits no more (uploaded, or
    /// failed and logged: either way it is no longer deferred); false while it must wait, and
    /// always in the frame that starts its decode.
    bool RealizeWithoutWaiting();
    /// Worker threads that read and decode pages ahead (fewer on a machine with fewer cores).
    static constexpr std::size_t kAheadThreads = 4;
    /// Milliseconds a frame spends uploading pages decoded ahead before the rest wait for the next
    /// one; a frame that meets a decoded page with none spent yet always uploads it.
    static constexpr double kUploadBudgetMs = 3.0;
    /// A page decoded ahead goes to video memory in strips of about this many bytes, as many a frame
    /// as kUploadBudgetMs allows (at least one); it is drawn once the last strip is there.
    static constexpr std::size_t kUploadStripBytes = 1u << 18;
    /// The GL texture name (0 when unloaded, without a context, or made in a context that closed).
    std::uint32_t Handle() const { return IsLoaded() ? _handle : 0; }

    /// Textures alive with video memory (tests check that unloading frees).
    static int LiveCount();
    /// The storage of a released page is kept for the next page of the same size and format to
    /// take, instead of making new storage (for a large page the driver allocates and clears it,
    /// which takes a frame's budget by itself); at most this many are kept, the oldest freed first.
    static constexpr std::size_t kStoragePoolSize = 2;
    /// Storage kept for reuse now (in the current context).
    static std::size_t PooledStorageCount();
    /// Frees the storage kept for reuse.
    static void FreePooledStorage();
    /// Blocks until the workers have finished (or dropped) every decode ahead posted so far: for a
    /// picture or a test that needs the pages settled, never in a frame.
    static void WaitForDecodesAhead();

    /// A decode ahead as the worker threads see it (Texture.cpp).
    struct AheadDecode;

protected:
    void Allocate(int width, int height, TextureFormat format, const std::uint8_t* pixels,
                  const TextureOptions& options);
    /// Allocate for an RGBA8 page whose every pixel is about to be written (`pixels`, or strips
    /// that cover it): takes pooled storage of its size when there is some.
    void AllocatePage(const std::uint8_t* pixels, const TextureOptions& options);
    /// Hands its storage to the pool (an RGBA8 page without mipmaps) or frees it; it then has none.
    void PoolStorage();

    std::string _name;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    bool _premultiplied = false;
    mutable std::uint32_t _handle = 0;   ///< set when its upload is taken (SettleUpload)
    mutable std::uint64_t _context = 0;  ///< the context generation the handle belongs to

private:
    /// Ends the wait of a deferred texture with its decoded pixels (none: the decode failed, for
    /// `failure`), on the thread of the context.
    void Adopt(std::optional<Decoded>& decoded, const std::string& failure);
    /// Frees its video memory, if any.
    void DropStorage();
    /// Takes the texture its upload thread made (waiting for it), once; nothing without one.
    void SettleUpload() const;
    enum class AheadStart { Started, NoBytes };
    /// DecodeAhead, saying whether it started (or had) or found nothing to read its bytes from.
    AheadStart StartAhead();

    struct DeferredPixels {
        std::vector<std::uint8_t> png;
        TextureOptions options;
        std::shared_ptr<DeferredSet> set;
    };
    std::unique_ptr<DeferredPixels> _deferred;  ///< until realized
    std::shared_ptr<AheadDecode> _ahead;        ///< a decode ahead on a worker, until realized
    PngSource _source;                          ///< reads the PNG again after a release
    TextureOptions _options;                    ///< how it is decoded again
    bool _pageStorage = false;                  ///< its storage may go to the pool (AllocatePage)
    mutable std::uint64_t _lastDrawn = 0;

    /// Its making on the upload thread, until taken (SettleUpload).
    mutable std::shared_ptr<Gl::Uploads::Page> _upload;
};

}  // namespace Quorlin::Stage
