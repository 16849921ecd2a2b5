#include "stage/render/textures/Texture.h"

#include <GLES3/gl3.h>
#include <png.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Log.h"
#include "stage/render/Display.h"
#include "stage/render/gl/GlTime.h"
#include "stage/render/textures/BandedPng.h"

namespace Quorlin::Stage {

namespace TextureLocal {

int liveTextures = 0;
std::uint64_t drawnFrame = 0;
double uploadedMs = 0.0;   // spent this frame uploading pages decoded ahead
bool trimPending = false;  // pages were released: hand the heap's free pages back at the next frame

// The driver keeps a page's pixels in the heap, and a heap gives back only what lies at its top:
// the pages of a screen that has gone would stay resident under the next screen's. Done a frame
// after the release, once the driver has dropped the pixels the last drawing still held.
void TrimHeap() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}
// Every texture made with a PNG source, for ReleaseNotDrawnSince; gone ones are dropped as it runs.
std::vector<Core::Ref<Texture>>& Releasable() {
    static std::vector<Core::Ref<Texture>> textures;
    return textures;
}

// Pages released at least once; the frames in which such pages were decoded again, since the last
// ReleaseNotDrawnSince; and the pages kept. A page decoded again between two switches (not under the
// switch that drew it again) is one that more than one screen draws in frames the player sees (the
// HUD's, the windows', the flights'): ReleaseNotDrawnSince keeps it from then on, so that no later
// switch makes it be decoded anew in such a frame. Pages decoded again under a switch's cover (the
// level's) are still released. Never destroyed, as textures held by other statics may go after them.
std::unordered_set<const Texture*>& ReleasedOnce() {
    static auto* textures = new std::unordered_set<const Texture*>;
    return *textures;
}
std::unordered_map<const Texture*, std::uint64_t>& DecodedAgainAt() {
    static auto* textures = new std::unordered_map<const Texture*, std::uint64_t>;
    return *textures;
}
std::unordered_set<const Texture*>& KeptDecoded() {
    static auto* textures = new std::unordered_set<const Texture*>;
    return *textures;
}

// Deferred pages met in one frame are decoded side by side, at most one a core.
constexpr std::size_t kRealizeThreads = 8;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kIhdrEnd = 24;  // signature, chunk length and type, width, height

// Storage of released pages, kept for the next page of the same size (Texture::kStoragePoolSize),
// the oldest first. Never destroyed, as textures held by other statics may go after it.
struct PooledPageStorage {
    GLuint handle;
    int width, height;
    std::uint64_t context;
};
std::deque<PooledPageStorage>& StoragePool() {
    static auto* pool = new std::deque<PooledPageStorage>;
    return *pool;
}
// Storage made in a context that has closed went with it.
void DropStaleStorage() {
    std::erase_if(StoragePool(), [](const PooledPageStorage& storage) {
        return !Display::HasContext() || storage.context != Display::ContextGeneration();
    });
}

void SetSampling(const TextureOptions& options) {
    const GLint mag = options.linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        min = options.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

}  // namespace TextureLocal
using namespace TextureLocal;

namespace TextureLocal {

// A page's read holds what it reads from (a bundle) until it has run. A worker never lets go of
// that hold itself: the bundle may have closed since, and its last hold must not go on a worker,
// where whatever it still caches would go with it. The thread of the context drops them at its next frame.
std::mutex heldReadsMutex;
std::vector<Texture::PngRead> heldReads;

void DropOnContextThread(Texture::PngRead& read) {
    if (!read) return;
    std::lock_guard lock(heldReadsMutex);
    heldReads.push_back(std::move(read));
    read = nullptr;
}

void DropHeldReads() {
    std::vector<Texture::PngRead> dropped;
    {
        std::lock_guard lock(heldReadsMutex);
        dropped.swap(heldReads);
    }
}

}  // namespace TextureLocal

/// One page decoding ahead of its draw. The worker touches only this record, never the texture,
/// which may go (or drop the decode) while it runs.
struct Texture::AheadDecode {
    std::string name;
    TextureOptions options;
    std::vector<std::uint8_t> png;  // the bytes a new page kept; else `read` gives them
    PngRead read;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Decoded> pixels;
    std::string failure;
    std::atomic<bool> claimed{false};
    std::uint64_t startedIn = 0;  // the frame that asked for it
    int rowsUploaded = -1;        // rows sent to video memory so far; -1: none, no storage yet

    /// True for the one thread that is to decode it: a worker, or a draw that needs it before a
    /// worker took it up.
    bool Claim() { return !claimed.exchange(true); }
    void Run() {
        std::optional<Decoded> decoded;
        std::string why;
        try {
            if (png.empty() && read) png = read();
            // What the read held (its bundle) is let go as soon as the bytes are in.
            DropOnContextThread(read);
            if (png.empty()) throw std::runtime_error("texture " + name + ": its PNG is gone");
            decoded = DecodePng(png, options, name);
        } catch (const std::exception& error) {
            why = error.what();
        }
        DropOnContextThread(read);
        std::vector<std::uint8_t>().swap(png);
        std::lock_guard lock(mutex);
        pixels = std::move(decoded);
        failure = std::move(why);
        done = true;
        finished.notify_all();
    }
    /// The pixels, once the worker is done with them (none when the decode failed).
    std::optional<Decoded> Wait() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
        return std::move(pixels);
    }
    /// The worker is done with it, without waiting.
    bool IsDone() {
        std::lock_guard lock(mutex);
        return done;
    }
    /// The bytes its pixels hold now, without waiting.
    std::size_t HeldBytes() {
        std::lock_guard lock(mutex);
        return pixels ? pixels->rgba.size() : 0;
    }
};

namespace TextureLocal {

// Pages decoded ahead of need, a few at a time (kAheadThreads), the oldest request first: a decode
// ahead that is dropped before a worker takes it up costs nothing.

class AheadWorkers {
public:
    static AheadWorkers& Instance() {
        static AheadWorkers workers;
        return workers;
    }
    void Post(const std::shared_ptr<Texture::AheadDecode>& job) {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
        ++_unsettled;
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        if (_threads.size() < std::min(Texture::kAheadThreads, cores) && _idle == 0)
            _threads.emplace_back([this] { Work(); });
        _wake.notify_one();
    }
    /// Until every job posted so far has been run or dropped.
    void WaitUntilSettled() {
        std::unique_lock lock(_mutex);
        _settled.wait(lock, [this] { return _unsettled == 0 || _stopping; });
    }
    ~AheadWorkers() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            --_idle;
            if (_stopping) return;
            auto job = _queue.front().lock();
            _queue.pop_front();
            if (job && job->Claim()) {
                lock.unlock();
                job->Run();
                job.reset();
                lock.lock();
            } else if (job) {
                // Drawn before its turn: the draw runs it, and the wait for it is the draw's.
                lock.unlock();
                job.reset();
                lock.lock();
            }
            if (--_unsettled == 0) _settled.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _settled;
    std::deque<std::weak_ptr<Texture::AheadDecode>> _queue;
    std::vector<std::thread> _threads;
    std::size_t _idle = 0;
    std::size_t _unsettled = 0;  // posted, not yet run or dropped
    bool _stopping = false;
};

}  // namespace TextureLocal

Texture::~Texture() {
    ReleasedOnce().erase(this);
    DecodedAgainAt().erase(this);
    KeptDecoded().erase(this);
    Unload();
}

int Texture::LiveCount() { return liveTextures; }

std::size_t Texture::PooledStorageCount() {
    DropStaleStorage();
    return StoragePool().size();
}

void Texture::FreePooledStorage() {
    DropStaleStorage();
    Gl::CallSpan span;
    for (const auto& storage : StoragePool()) glDeleteTextures(1, &storage.handle);
    StoragePool().clear();
}

void Texture::WaitForDecodesAhead() { AheadWorkers::Instance().WaitUntilSettled(); }

bool Texture::IsLoaded() const {
    if (_upload) SettleUpload();
    return _handle != 0 && Display::HasContext() && _context == Display::ContextGeneration();
}

Shared<Texture> Texture::FromPng(std::span<const std::uint8_t> png, TextureOptions options, std::string name) {
    // Decoded first: the name is moved into the call below.
    Decoded image = DecodePng(png, options, name);
    return FromDecoded(std::move(image), options, std::move(name));
}

Texture::Decoded Texture::DecodePng(std::span<const std::uint8_t> png, TextureOptions options,
                                    const std::string& name) {
    // The packer's pages come in bands, decoded side by side; any other PNG goes to libpng.
    if (auto banded = BandedPng::Decode(png, options.premultiply, name)) {
        Decoded decoded;
        decoded.width = banded->width;
        decoded.height = banded->height;
        decoded.rgba = std::move(banded->rgba);
        decoded.premultiplied = options.premultiply;
        return decoded;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error("texture " + name + ": not a PNG (" + image.message + ")");
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        throw std::runtime_error("texture " + name + ": unusable size");
    }
    Decoded decoded;
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("texture " + name + ": broken PNG (" + reason + ")");
    }
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    if (options.premultiply) BandedPng::Premultiply(decoded.rgba);
    decoded.premultiplied = options.premultiply;
    return decoded;
}

std::pair<int, int> Texture::PngSize(std::span<const std::uint8_t> png, const std::string& name) {
    if (png.size() < kIhdrEnd || std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0 ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        throw std::runtime_error("texture " + name + ": not a PNG (no header)");
    const std::uint32_t width = BigEndian(png.data() + 16), height = BigEndian(png.data() + 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        throw std::runtime_error("texture " + name + ": unusable size");
    return {static_cast<int>(width), static_cast<int>(height)};
}

Shared<Texture> Texture::FromPngDeferred(std::vector<std::uint8_t> png, TextureOptions options, std::string name,
                                         std::shared_ptr<DeferredSet> set, PngSource source) {
    auto [width, height] = PngSize(png, name);
    auto texture = Core::MakeShared<Texture>();
    texture->_name = std::move(name);
    texture->_width = width;
    texture->_height = height;
    texture->_premultiplied = options.premultiply;
    if (set) set->textures.emplace_back(texture);
    // A page that can read its bytes again waits for its first draw without them: most such pages
    // are never drawn in a session.
    if (source) std::vector<std::uint8_t>().swap(png);
    texture->_deferred = std::make_unique<DeferredPixels>(DeferredPixels{std::move(png), options, std::move(set)});
    if (source) {
        texture->_source = std::move(source);
        texture->_options = options;
        Releasable().emplace_back(texture);
    }
    return texture;
}

bool Texture::Release() {
    if (!_source || _deferred || !IsLoaded()) return false;
    PoolStorage();
    ReleasedOnce().insert(this);
    // Decoded again alone: the set it came with has been drawn.
    _deferred = std::make_unique<DeferredPixels>(DeferredPixels{{}, _options, nullptr});
    return true;
}

std::uint64_t Texture::BeginFrame() {
    DropHeldReads();
    if (trimPending) {
        trimPending = false;
        TrimHeap();
    }
    uploadedMs = 0.0;
    return ++drawnFrame;
}

std::uint64_t Texture::CurrentFrame() { return drawnFrame; }

std::size_t Texture::ReleaseNotDrawnSince(std::uint64_t frame) {
    std::size_t freed = 0;
    auto& textures = Releasable();
    std::erase_if(textures, [](const Core::Ref<Texture>& texture) { return !texture || !texture->_source; });
    // Decoded again before this switch's outgoing screen went: in a frame the player saw.
    for (const auto& [texture, decodedAt] : DecodedAgainAt())
        if (decodedAt < frame) KeptDecoded().insert(texture);
    DecodedAgainAt().clear();
    for (const auto& ref : textures) {
        Texture* texture = ref.Get();
        if (texture->_lastDrawn >= frame || KeptDecoded().contains(texture)) continue;
        if (texture->_ahead) {
            // Decoded ahead for a screen that has gone without drawing it (or part uploaded).
            freed += texture->_ahead->HeldBytes();
            if (texture->_ahead->rowsUploaded >= 0) texture->PoolStorage();
            texture->_ahead.reset();
        }
        if (texture->Release()) freed += static_cast<std::size_t>(texture->_width) * texture->_height * 4;
    }
    trimPending = trimPending || freed > 0;
    return freed;
}

void Texture::DecodeAhead() { StartAhead(); }

Texture::AheadStart Texture::StartAhead() {
    if (!_deferred) return AheadStart::NoBytes;
    if (_ahead) return AheadStart::Started;
    auto job = std::make_shared<AheadDecode>();
    job->name = _name;
    job->options = _deferred->options;
    job->startedIn = drawnFrame;
    // A page that keeps its own bytes hands them over, as it decodes from this job from now on; one
    // that reads them again is read on the worker, from what its source holds from now (a bundle
    // closed after this still gives them).
    if (!_deferred->png.empty())
        job->png = std::move(_deferred->png);
    else if (_source)
        job->read = _source();
    if (job->png.empty() && !job->read) return AheadStart::NoBytes;  // its draw reports what is missing
    _ahead = job;
    AheadWorkers::Instance().Post(job);
    return AheadStart::Started;
}

void Texture::Realize(const std::vector<Texture*>& textures) {
    std::vector<Texture*> pending;
    std::vector<Shared<Texture>> companions;  // held while they decode
    auto add = [&](Texture* texture) {
        if (texture && texture->_deferred && std::find(pending.begin(), pending.end(), texture) == pending.end())
            pending.push_back(texture);
    };
    for (auto* texture : textures) {
        if (!texture || !texture->_deferred) continue;
        add(texture);
        // The companions still waiting with this set; one released since decodes alone.
        if (auto set = texture->_deferred->set)
            for (const auto& companion : set->textures)
                if (auto alive = companion.Lock(); alive && alive->_deferred && alive->_deferred->set == set) {
                    add(alive.Get());
                    companions.push_back(alive);
                }
    }
    if (pending.empty()) return;
    // The decodes of this frame go first; those started ahead are only waited for, last.
    std::stable_partition(pending.begin(), pending.end(), [](const Texture* texture) { return !texture->_ahead; });
    std::vector<std::optional<Decoded>> decoded(pending.size());
    std::vector<std::string> failures(pending.size());
    // A released texture reads its bytes again (asked for here, read by whichever thread decodes
    // it); a new one has them still.
    std::vector<PngRead> reads(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!pending[i]->_ahead && pending[i]->_deferred->png.empty() && pending[i]->_source)
            reads[i] = pending[i]->_source();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++) {
            try {
                Texture& texture = *pending[i];
                if (texture._ahead) {
                    if (texture._ahead->Claim()) texture._ahead->Run();
                    decoded[i] = texture._ahead->Wait();
                    if (!decoded[i]) failures[i] = texture._ahead->failure;
                    continue;
                }
                std::vector<std::uint8_t> again;
                if (texture._deferred->png.empty() && texture._source) {
                    if (reads[i]) again = reads[i]();
                    reads[i] = nullptr;
                    if (again.empty()) throw std::runtime_error("texture " + texture._name + ": its PNG is gone");
                }
                const auto& png = again.empty() ? texture._deferred->png : again;
                decoded[i] = DecodePng(png, texture._deferred->options, texture._name);
            } catch (const std::exception& failure) {
                failures[i] = failure.what();
            }
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t fresh = static_cast<std::size_t>(
        std::count_if(pending.begin(), pending.end(), [](const Texture* texture) { return !texture->_ahead; }));
    const std::size_t helpers = std::min({kRealizeThreads, cores, std::max<std::size_t>(fresh, 1)}) - 1;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (auto& thread : threads) thread.join();
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i]->Adopt(decoded[i], failures[i]);
}

void Texture::Adopt(std::optional<Decoded>& decoded, const std::string& failure) {
    const TextureOptions options = _deferred->options;
    _deferred.reset();
    _ahead.reset();
    if (!decoded) {
        Core::Log::Error("{}", failure);
        return;
    }
    if (decoded->width != _width || decoded->height != _height) {
        Core::Log::Error("texture {}: its pixels are not the size its header gave", _name);
        decoded.reset();
        return;
    }
    _premultiplied = decoded->premultiplied;
    if (ReleasedOnce().contains(this)) DecodedAgainAt()[this] = drawnFrame;
    if (IsLoaded()) {
        // Its storage was made for an upload in strips: the rest goes at once.
        Update(0, 0, _width, _height, decoded->rgba.data());
    } else {
        DropStorage();
        AllocatePage(decoded->rgba.data(), options);
    }
    decoded.reset();  // the video memory has its copy
}

void Texture::SettleUpload() const {
    // Counted among the live textures from its post on.
    auto page = std::move(_upload);
    _upload.reset();
    // Made in a context that has closed: its storage went with it.
    if (!Display::HasContext() || _context != Display::ContextGeneration()) {
        --liveTextures;
        return;
    }
    const GLuint handle = Gl::Uploads::Take(*page);
    if (!handle) {
        --liveTextures;
        Core::Log::Error("texture {}: its pixels could not be sent to video memory", _name);
        return;
    }
    _handle = handle;
}

void Texture::DropStorage() {
    if (_upload) SettleUpload();
    if (!_handle) return;
    // After its context has gone the driver has already freed it.
    if (IsLoaded()) {
        Gl::CallSpan span;
        glDeleteTextures(1, &_handle);
    }
    _handle = 0;
    --liveTextures;
}

void Texture::PoolStorage() {
    if (_upload) SettleUpload();
    if (!_handle) return;
    if (!_pageStorage || _format != TextureFormat::Rgba8 || !IsLoaded()) {
        DropStorage();
        return;
    }
    DropStaleStorage();
    auto& pool = StoragePool();
    pool.push_back({_handle, _width, _height, _context});
    if (pool.size() > kStoragePoolSize) {
        Gl::CallSpan span;
        glDeleteTextures(1, &pool.front().handle);
        pool.pop_front();
    }
    _handle = 0;
    --liveTextures;
}

void Texture::AllocatePage(const std::uint8_t* pixels, const TextureOptions& options) {
    if (options.mipmaps || !Display::HasContext()) {
        Allocate(_width, _height, TextureFormat::Rgba8, pixels, options);
        return;
    }
    DropStaleStorage();
    auto& pool = StoragePool();
    const auto found = std::find_if(pool.begin(), pool.end(), [&](const PooledPageStorage& storage) {
        return storage.width == _width && storage.height == _height;
    });
    if (found == pool.end()) {
        Allocate(_width, _height, TextureFormat::Rgba8, pixels, options);
        _pageStorage = true;
        return;
    }
    _handle = found->handle;
    _context = found->context;
    _format = TextureFormat::Rgba8;
    _pageStorage = true;
    pool.erase(found);
    ++liveTextures;
    Gl::CallSpan span;
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (pixels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    SetSampling(options);
}

bool Texture::RealizeWithoutWaiting() {
    if (!_deferred) return true;
    if (!_ahead) {
        // The rest of its set is decoded with it, as Realize does.
        if (auto set = _deferred->set)
            for (const auto& companion : set->textures)
                if (auto alive = companion.Lock();
                    alive && alive.Get() != this && alive->_deferred && alive->_deferred->set == set)
                    alive->DecodeAhead();
        if (StartAhead() == AheadStart::NoBytes) {
            // No bytes to decode: it draws nothing, as when Realize finds them gone.
            std::optional<Decoded> none;
            Adopt(none, "texture " + _name + ": its PNG is gone");
            return true;
        }
    }
    // Not in the frame that started it: a page's decode takes frames, and so a frame shows the
    // same whichever way the race with the worker went.
    if (_ahead->startedIn == drawnFrame || !_ahead->IsDone() || uploadedMs >= kUploadBudgetMs) return false;
    auto job = _ahead;
    const auto start = std::chrono::steady_clock::now();
    auto spent = [&] {
        return uploadedMs + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // The worker is done: its pixels are this thread's now. A large page goes up in strips of rows
    // over as many frames as the budget needs, and is drawn once all of it is there.
    const Decoded* pixels = job->pixels ? &*job->pixels : nullptr;
    if (pixels && pixels->width == _width && pixels->height == _height && Display::HasContext()) {
        if (job->rowsUploaded < 0) {
            DropStorage();
            // Storage a released page of its size left is taken as it is: the strips cover it.
            AllocatePage(nullptr, _deferred->options);
            job->rowsUploaded = 0;
            // Making the storage of a large page can take the frame's budget by itself.
            if (spent() >= kUploadBudgetMs) {
                uploadedMs = spent();
                return false;
            }
        }
        const int stripRows = std::max(1, static_cast<int>(kUploadStripBytes / (static_cast<std::size_t>(_width) * 4)));
        // At least one strip a frame that gets here, so that every page comes up.
        for (bool first = true; job->rowsUploaded < _height && (first || spent() < kUploadBudgetMs); first = false) {
            const int rows = std::min(stripRows, _height - job->rowsUploaded);
            const std::size_t offset = static_cast<std::size_t>(job->rowsUploaded) * _width * 4;
            Update(0, job->rowsUploaded, _width, rows, pixels->rgba.data() + offset);
            job->rowsUploaded += rows;
            if (spent() >= kUploadBudgetMs) break;
        }
        if (job->rowsUploaded < _height) {
            uploadedMs = spent();
            return false;
        }
        _premultiplied = pixels->premultiplied;
        if (ReleasedOnce().contains(this)) DecodedAgainAt()[this] = drawnFrame;
        _deferred.reset();
        _ahead.reset();
        uploadedMs = spent();
        return true;
    }
    std::optional<Decoded> decoded = job->Wait();
    Adopt(decoded, job->failure);
    uploadedMs = spent();
    return true;
}

Shared<Texture> Texture::FromDecoded(Decoded image, TextureOptions options, std::string name, PngSource source,
                                     MadeOn madeOn) {
    if (image.width <= 0 || image.height <= 0) throw std::runtime_error("texture " + name + ": empty size");
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::runtime_error("texture " + name + ": pixels do not match the size");
    auto texture = Core::MakeShared<Texture>();
    texture->_name = std::move(name);
    texture->_premultiplied = image.premultiplied;
    if (madeOn == MadeOn::UploadThread && !options.mipmaps && Display::HasContext()) {
        texture->_upload =
            Gl::Uploads::Post(image.width, image.height, std::move(image.rgba), options.linear, options.repeat);
        if (texture->_upload) {
            texture->_width = image.width;
            texture->_height = image.height;
            texture->_format = TextureFormat::Rgba8;
            texture->_context = Display::ContextGeneration();
            ++liveTextures;
        }
    }
    if (!texture->_upload)
        texture->Allocate(image.width, image.height, TextureFormat::Rgba8, image.rgba.data(), options);
    if (source) {
        texture->_source = std::move(source);
        texture->_options = options;
        Releasable().emplace_back(texture);
    }
    return texture;
}

Shared<Texture> Texture::FromDecodedWhenDrawn(Decoded image, TextureOptions options, std::string name,
                                              PngSource source) {
    if (image.width <= 0 || image.height <= 0) throw std::runtime_error("texture " + name + ": empty size");
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::runtime_error("texture " + name + ": pixels do not match the size");
    auto texture = Core::MakeShared<Texture>();
    texture->_name = std::move(name);
    texture->_width = image.width;
    texture->_height = image.height;
    texture->_premultiplied = image.premultiplied;
    texture->_deferred = std::make_unique<DeferredPixels>(DeferredPixels{{}, options, nullptr});
    // A decode ahead that is done already: its first draw only uploads.
    auto job = std::make_shared<AheadDecode>();
    job->name = texture->_name;
    job->options = options;
    job->claimed = true;
    job->done = true;
    job->pixels = std::move(image);
    texture->_ahead = std::move(job);
    if (source) {
        texture->_source = std::move(source);
        texture->_options = options;
        Releasable().emplace_back(texture);
    }
    return texture;
}

Shared<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba, TextureOptions options,
                                    std::string name) {
    if (width <= 0 || height <= 0) throw std::runtime_error("texture " + name + ": empty size");
    auto texture = Core::MakeShared<Texture>();
    texture->_name = std::move(name);
    if (options.premultiply && rgba) {
        std::vector<std::uint8_t> copy(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
        BandedPng::Premultiply(copy);
        texture->Allocate(width, height, TextureFormat::Rgba8, copy.data(), options);
    } else {
        texture->Allocate(width, height, TextureFormat::Rgba8, rgba, options);
    }
    texture->_premultiplied = options.premultiply;
    return texture;
}

Shared<Texture> Texture::CreateAlpha(int width, int height, std::string name) {
    auto texture = Core::MakeShared<Texture>();
    texture->_name = std::move(name);
    std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * height, 0);
    texture->Allocate(width, height, TextureFormat::Alpha8, zeros.data(), TextureOptions{});
    return texture;
}

void Texture::Allocate(int width, int height, TextureFormat format, const std::uint8_t* pixels,
                       const TextureOptions& options) {
    _width = width;
    _height = height;
    _format = format;
    _pageStorage = false;
    if (!Display::HasContext()) return;
    Gl::CallSpan span;
    glGenTextures(1, &_handle);
    _context = Display::ContextGeneration();
    ++liveTextures;
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::Alpha8)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    SetSampling(options);
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > _width || y + height > _height)
        throw std::out_of_range("texture " + _name + ": update outside the texture");
    if (!IsLoaded()) return;
    Gl::CallSpan span;
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_format == TextureFormat::Alpha8)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, pixels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Unload() {
    _deferred.reset();
    _ahead.reset();
    _source = nullptr;
    DropStorage();
}

}  // namespace Quorlin::Stage
