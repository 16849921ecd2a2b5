#include "stage/assets/BundleAssets.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "base/fields/Json.h"
#include "stage/animation/Clips.h"
#include "stage/assets/Assets.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/Texture.h"
#include "stage/templates/Templates.h"
#include "stage/text/FontLibrary.h"
#include "stage/timeline/Timelines.h"

namespace Quorlin::Stage {
namespace {

constexpr std::string_view AtlasFolder = "atlases";
constexpr std::string_view FontFolder = "fonts";
constexpr std::string_view SoundFolder = "sounds";
constexpr std::string_view AtlasSuffix = ".atlas.json";
// PNG inflation is the bulk of an atlas load; a few threads share the pages (at most one a core).
constexpr std::size_t kDecodeThreads = 8;

std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

/// The file name of an entry without folders and extensions: "fonts/Nunito-Black.ttf" to "Nunito-Black".
std::string BareName(std::string_view path) {
    auto file = path.substr(path.rfind('/') + 1);
    if (file.ends_with(AtlasSuffix)) return std::string(file.substr(0, file.size() - AtlasSuffix.size()));
    return std::string(file.substr(0, file.rfind('.')));
}

/// Keeps a font in the library for as long as the bundle that brought it.
class FontLease : public Core::Object {
public:
    explicit FontLease(Shared<Font> font) : font(std::move(font)) {}
    ~FontLease() override { FontLibrary::Instance().Remove(font->Name()); }
    Shared<Font> font;
};

/// Bundles that carry the same atlas (the same entries, byte for byte) share one copy of its
/// textures: the last bundle to let go of it unloads it. A released page is read again from any
/// bundle that still holds the atlas, so that it outlives the bundle that first brought it.
class AtlasPool {
public:
    static AtlasPool& Instance() {
        // Never destroyed: a bundle that another static holds lets go of its atlases after the
        // statics of this file have gone, at the process's exit.
        static auto* pool = new AtlasPool;
        return *pool;
    }
    /// Whether an atlas is pooled under `key`, without holding it: asked on the workers, where a
    /// hold let go last would end the atlas there (its sprites, its pages), off the game's thread.
    bool Has(const std::string& key) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        return it != _entries.end() && static_cast<bool>(it->second.atlas);
    }
    /// The pooled atlas, now held by `bundle` too.
    Shared<Atlas> Find(const std::string& key, Bundle& bundle) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        auto atlas = it->second.atlas.Lock();
        if (atlas) it->second.holders.push_back(Holder{&bundle, Ref<Bundle>(&bundle)});
        return atlas;
    }
    void Add(const std::string& key, const Shared<Atlas>& atlas, Bundle& bundle) {
        std::lock_guard lock(_mutex);
        _entries[key] = Entry{atlas, {Holder{&bundle, Ref<Bundle>(&bundle)}}};
    }
    /// `bundle` lets go; true when it was the last holder.
    bool Release(const std::string& key, const Bundle* bundle) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        if (it == _entries.end()) return true;
        auto& holders = it->second.holders;
        if (auto held = std::find_if(holders.begin(), holders.end(),
                                     [bundle](const Holder& holder) { return holder.bundle == bundle; });
            held != holders.end())
            holders.erase(held);
        if (!holders.empty()) return false;
        _entries.erase(it);
        return true;
    }
    /// The bundles still open that hold the atlas, for reading its pages again.
    std::vector<Shared<Bundle>> OpenHolders(const std::string& key) {
        std::lock_guard lock(_mutex);
        std::vector<Shared<Bundle>> open;
        if (auto it = _entries.find(key); it != _entries.end())
            for (const auto& holder : it->second.holders)
                if (auto bundle = holder.ref.Lock()) open.push_back(std::move(bundle));
        return open;
    }

private:
    struct Holder {
        const Bundle* bundle;  // which lease this is, also once the bundle has gone
        Ref<Bundle> ref;
    };
    struct Entry {
        Ref<Atlas> atlas;
        std::vector<Holder> holders;
    };
    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
};

/// One bundle's hold on a pooled atlas. Unloading the bundle unloads the atlas only when no other
/// open bundle holds it.
class AtlasLease : public Core::Object {
public:
    AtlasLease(std::string key, Shared<Atlas> atlas, const Bundle* bundle)
        : atlas(std::move(atlas)), _key(std::move(key)), _bundle(bundle) {}
    ~AtlasLease() override { Let(); }
    void Unload() {
        if (Let() && atlas) atlas->Unload();
    }
    Shared<Atlas> atlas;

private:
    bool Let() {
        if (_released) return false;
        _released = true;
        return _key.empty() || AtlasPool::Instance().Release(_key, _bundle);
    }
    std::string _key;
    const Bundle* _bundle;
    bool _released = false;
};

/// What makes two bundles' atlases the same: the entry path and the stored CRC-32 of its
/// description and of every page it names; empty when a CRC is missing (the atlas is not shared).
/// The pages are those the description lists, not every name it happens to contain: in a bundle
/// that also carries "windows_0.png", "levelwindows_0.png" must not count it.
std::string AtlasKey(const Bundle& bundle, const std::string& path, const std::vector<std::string>& pages) {
    auto crc = bundle.EntryCrc(path);
    if (!crc) return {};
    auto key = fmt::format("{}:{:08x}", path, *crc);
    auto folder = path.substr(0, path.rfind('/') + 1);
    for (const auto& page : pages) {
        auto pageCrc = bundle.EntryCrc(folder + page);
        if (!pageCrc) return {};
        key += fmt::format(";{}{}:{:08x}", folder, page, *pageCrc);
    }
    return key;
}

/// AtlasKey for an atlas description not parsed yet; empty when it does not parse.
std::string AtlasKey(const Bundle& bundle, const std::string& path, const std::string& json) {
    AtlasRecord record;
    std::string error;
    if (!Core::Json::FromJson(json, record, &error)) return {};
    return AtlasKey(bundle, path, record.pages);
}

Shared<Texture> MakeTexture(const std::string& bytes, const std::string& path, const std::string& bundle,
                            std::string& error) {
    try {
        return Texture::FromPng(AsBytes(bytes), {}, path);
    } catch (const std::exception& failure) {
        error = fmt::format("bundle '{}': texture '{}': {}", bundle, path, failure.what());
        return nullptr;
    }
}

Shared<AudioClip> MakeClip(const std::string& bytes, const std::string& path, const std::string& bundle,
                           std::string& error) {
    auto clip = AudioClip::Decode(bytes, BareName(path), error);
    if (!clip) error = fmt::format("bundle '{}': {}", bundle, error);
    return clip;
}

/// Turns an entry's bytes into an asset; `path` and `bundle` name it in errors.
template <class T>
using Maker = Shared<T> (*)(const std::string& bytes, const std::string& path, const std::string& bundle,
                            std::string& error);

/// Resolves `name` (looking in `folder` first) and makes the asset once per bundle, cached
/// under "<kind>:<path>".
template <class T>
Shared<T> LoadEntry(Bundle& bundle, std::string_view name, std::string_view folder, std::string_view kind,
                    Maker<T> make, std::string& error) {
    auto path = bundle.Resolve(name, folder, &error);
    if (!path) return nullptr;
    return bundle.Cached<T>(std::string(kind) + ":" + *path, [&]() -> Shared<T> {
        auto bytes = bundle.ReadBytes(*path, error);
        return bytes ? make(*bytes, *path, bundle.Name(), error) : nullptr;
    });
}

/// LoadEntry with the bytes read on the worker and the asset made on the main thread.
template <class T>
void LoadEntryAsync(Ref<Bundle> bundle, std::string_view name, std::string_view folder, std::string_view kind,
                    Maker<T> make, BundleAssets::Loaded<T> done) {
    std::string error;
    auto path = bundle ? bundle->Resolve(name, folder, &error) : std::nullopt;
    if (!path) {
        done(nullptr, bundle ? error : "the bundle is gone");
        return;
    }
    Assets::ReadAsync(bundle, *path, {},
                      Assets::Read::Unowned([bundle, key = std::string(kind) + ":" + *path, path = *path, make, done](
                                                std::optional<std::string> bytes, const std::string& readError) {
                          auto alive = bundle.Lock();
                          if (!bytes || !alive) {
                              done(nullptr, alive ? readError : "the bundle was unloaded");
                              return;
                          }
                          std::string error;
                          auto asset = alive->Cached<T>(key, [&] { return make(*bytes, path, alive->Name(), error); });
                          done(asset, error);
                      }));
}

}  // namespace

Shared<Texture> BundleAssets::LoadTexture(Bundle& bundle, std::string_view name, std::string& error) {
    return LoadEntry<Texture>(bundle, name, {}, "texture", MakeTexture, error);
}

// What a decode of pages started ahead of its load holds (BundleAssets::PagesDecoding).
namespace BundleAssetsLocal {

/// A page waiting for its decode: its path in the bundle ("atlases/ui_0.png") and its PNG bytes.
struct PendingPage {
    std::string path;
    std::string bytes;
};

/// Decodes pages on a few threads of its own, the largest first, so that the caller can make
/// the atlases of the pages already done while the others are still decoding. A page that fails
/// to decode is left empty: the atlas's own load then meets the fault and reports it.
class PageDecoder {
public:
    explicit PageDecoder(const std::vector<PendingPage>& pending)
        : _pending(pending), _decoded(pending.size()), _ready(pending.size(), false), _order(pending.size()) {
        for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = i;
        std::stable_sort(_order.begin(), _order.end(), [&](std::size_t a, std::size_t b) {
            return pending[a].bytes.size() > pending[b].bytes.size();
        });
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t workers = std::min({kDecodeThreads, cores, pending.size()});
        for (std::size_t i = 0; i < workers; ++i) _threads.emplace_back([this] { Work(); });
    }
    ~PageDecoder() {
        for (auto& thread : _threads) thread.join();
    }
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;

    /// Page `i` of the pending list once decoded (empty when it failed); taken once.
    std::optional<Texture::Decoded> Take(std::size_t i) {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _ready[i]; });
        return std::move(_decoded[i]);
    }

private:
    void Work() {
        for (std::size_t n = _next++; n < _order.size(); n = _next++) {
            const std::size_t i = _order[n];
            std::optional<Texture::Decoded> page;
            try {
                page = Texture::DecodePng(AsBytes(_pending[i].bytes), {}, _pending[i].path);
            } catch (const std::exception&) {
                // Reported by the atlas's load, which decodes the page again.
            }
            std::lock_guard lock(_mutex);
            _decoded[i] = std::move(page);
            _ready[i] = true;
            _done.notify_all();
        }
    }

    const std::vector<PendingPage>& _pending;
    std::vector<std::optional<Texture::Decoded>> _decoded;
    std::vector<bool> _ready;
    std::vector<std::size_t> _order;
    std::atomic<std::size_t> _next{0};
    std::mutex _mutex;
    std::condition_variable _done;
    std::vector<std::thread> _threads;
};

}  // namespace BundleAssetsLocal
using namespace BundleAssetsLocal;

namespace {

/// Where entry bytes come from: the bundle itself, or bytes a background job read before.
using ByteSource = std::function<std::optional<std::string>(const std::string& path, std::string& error)>;

ByteSource FromBundle(Bundle& bundle) {
    return [&bundle](const std::string& path, std::string& error) { return bundle.ReadBytes(path, error); };
}

/// Page path ("atlases/ui_0.png") to its pixels, decoded ahead of the atlas that names it.
using DecodedPages = std::map<std::string, Texture::Decoded>;

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

/// The pages of the atlases at `paths` that neither the bundle nor the shared pool has made yet.
/// `batch` holds the keys of the shared atlases already taken in the same batch, which a later
/// bundle then finds in the pool instead of decoding them again.
std::vector<PendingPage> PagesToDecode(Bundle& bundle, const std::vector<std::string>& paths, const ByteSource& read,
                                       std::set<std::string>& batch) {
    std::vector<PendingPage> pending;
    for (const auto& path : paths) {
        if (bundle.HasCached("atlas:" + path)) continue;
        std::string error;
        auto json = read(path, error);
        AtlasRecord record;
        if (!json || !Core::Json::FromJson(*json, record, &error)) continue;
        if (auto key = AtlasKey(bundle, path, record.pages); !key.empty()) {
            if (AtlasPool::Instance().Has(key) || !batch.insert(key).second) continue;
        }
        for (const auto& page : record.pages) {
            auto bytes = read(FolderOf(path) + page, error);
            if (bytes) pending.push_back({FolderOf(path) + page, std::move(*bytes)});
        }
    }
    return pending;
}

/// Decodes the pages of the atlases at `paths` that the bundle has not made yet.
DecodedPages DecodePages(Bundle& bundle, const std::vector<std::string>& paths, const ByteSource& read) {
    std::set<std::string> batch;
    auto pending = PagesToDecode(bundle, paths, read, batch);
    PageDecoder decoder(pending);
    DecodedPages pages;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (auto page = decoder.Take(i)) pages.emplace(pending[i].path, std::move(*page));
    return pages;
}

/// How an atlas made now gets its pages: decoded now (from `decoded` where a page is there), the
/// same but freed once no screen draws them (read and decoded again when next drawn), the same
/// again but sent to video memory only when first drawn (pixels decoded in the background, in a
/// frame the player sees), or decoded when first drawn.
enum class Pages { Now, NowReleasable, DecodedUploadWhenDrawn, WhenDrawn };

Shared<Atlas> AtlasAt(Bundle& bundle, const std::string& path, const ByteSource& read, std::string& error,
                      DecodedPages* decoded = nullptr, Pages pages = Pages::Now,
                      const std::shared_ptr<Texture::DeferredSet>& set = {}) {
    auto lease = bundle.Cached<AtlasLease>("atlas:" + path, [&]() -> Shared<AtlasLease> {
        auto json = read(path, error);
        if (!json) return nullptr;
        auto key = AtlasKey(bundle, path, *json);
        if (auto shared = key.empty() ? nullptr : AtlasPool::Instance().Find(key, bundle))
            return Core::MakeShared<AtlasLease>(key, shared, &bundle);
        auto folder = FolderOf(path);
        auto readPage = [&](std::string_view page) {
            auto key = folder + std::string(page);
            if (decoded) {
                if (auto it = decoded->find(key); it != decoded->end()) return std::move(it->second);
            }
            std::string pageError;
            auto bytes = read(key, pageError);
            if (!bytes) throw std::runtime_error(pageError);
            if (bytes->empty())
                throw std::runtime_error("atlas " + BareName(path) + ": page " + std::string(page) + " is missing");
            return Texture::DecodePng(AsBytes(*bytes), {}, std::string(page));
        };
        auto readPageBytes = [&](std::string_view page) {
            std::string pageError;
            auto bytes = read(folder + std::string(page), pageError);
            if (!bytes) throw std::runtime_error(pageError);
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        };
        // A page drawn when needed is read again after a release: from its own bundle while that is
        // open, else from another open bundle that holds the same atlas, else from its bundle's file
        // opened again, while that file still carries this very atlas (a sprite may outlive the
        // bundle that made it). It is asked for on the game thread, which holds the bundles the read
        // may use; the read itself runs on a decode worker.
        struct PageOrigin {
            Core::Ref<Bundle> bundle;
            std::string folder, key, path, json, file, name;
        };
        auto origin = std::make_shared<const PageOrigin>(
            PageOrigin{Core::Ref<Bundle>(&bundle), folder, key, path, *json, bundle.File(), bundle.Name()});
        auto readAgain = [origin](std::string_view page) -> Texture::PngRead {
            std::vector<Shared<Bundle>> open;
            if (auto own = origin->bundle.Lock()) open.push_back(std::move(own));
            if (!origin->key.empty())
                for (auto& holder : AtlasPool::Instance().OpenHolders(origin->key)) open.push_back(std::move(holder));
            return [origin, open = std::move(open), entry = origin->folder + std::string(page)] {
                std::vector<std::uint8_t> bytes;
                auto readFrom = [&](const Bundle& from) {
                    std::string pageError;
                    if (auto read = from.ReadBytes(entry, pageError)) bytes.assign(read->begin(), read->end());
                    return !bytes.empty();
                };
                for (const auto& bundle : open)
                    if (readFrom(*bundle)) return bytes;
                if (origin->file.empty() || origin->key.empty()) return bytes;
                std::string openError;
                if (auto reopened = Bundle::OpenFile(origin->file, origin->name, openError);
                    reopened && AtlasKey(*reopened, origin->path, origin->json) == origin->key)
                    readFrom(*reopened);
                return bytes;
            };
        };
        try {
            auto atlas = pages == Pages::WhenDrawn
                             ? Atlas::LoadDeferred(BareName(path), *json, readPageBytes, set, {}, readAgain)
                             : Atlas::LoadDecoded(BareName(path), *json, readPage, {},
                                                  pages == Pages::Now ? nullptr : Atlas::PageSource(readAgain),
                                                  pages == Pages::DecodedUploadWhenDrawn);
            if (!key.empty()) AtlasPool::Instance().Add(key, atlas, bundle);
            return Core::MakeShared<AtlasLease>(key, atlas, &bundle);
        } catch (const std::exception& failure) {
            error = fmt::format("bundle '{}': atlas '{}': {}", bundle.Name(), path, failure.what());
            return nullptr;
        }
    });
    return lease ? lease->atlas : nullptr;
}

Shared<Font> FontAt(Bundle& bundle, const std::string& path, const ByteSource& read, std::string& error) {
    auto lease = bundle.Cached<FontLease>("font:" + path, [&]() -> Shared<FontLease> {
        auto bytes = read(path, error);
        if (!bytes) return nullptr;
        try {
            auto font =
                FontLibrary::Instance().Load(BareName(path), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
            return Core::MakeShared<FontLease>(font);
        } catch (const std::exception& failure) {
            error = fmt::format("bundle '{}': font '{}': {}", bundle.Name(), path, failure.what());
            return nullptr;
        }
    });
    return lease ? lease->font : nullptr;
}

bool IsAtlas(const std::string& path) { return path.starts_with("atlases/") && path.ends_with(AtlasSuffix); }
bool IsAtlasPage(const std::string& path) { return path.starts_with("atlases/") && path.ends_with(".png"); }
bool IsFont(const std::string& path) { return path.starts_with("fonts/"); }

std::vector<std::string> AtlasEntries(const Bundle& bundle) {
    std::vector<std::string> atlases;
    for (const auto& path : bundle.Entries())
        if (IsAtlas(path)) atlases.push_back(path);
    return atlases;
}

/// Makes every atlas (and font, with `fonts`) of the bundle from pages decoded before where there
/// are; the first failure stops it.
bool MakeEach(Bundle& bundle, const ByteSource& read, std::string& error, DecodedPages& decoded, bool fonts = true,
              Pages pages = Pages::Now, const std::shared_ptr<Texture::DeferredSet>& set = {}) {
    for (const auto& path : bundle.Entries()) {
        if (IsAtlas(path) && !AtlasAt(bundle, path, read, error, &decoded, pages, set)) return false;
        if (fonts && IsFont(path) && !FontAt(bundle, path, read, error)) return false;
    }
    return true;
}

/// Makes every atlas and font of the bundle; the first failure stops it.
bool MakeAll(Bundle& bundle, const ByteSource& read, std::string& error) {
    auto decoded = DecodePages(bundle, AtlasEntries(bundle), read);
    return MakeEach(bundle, read, error, decoded);
}

}  // namespace

namespace {

std::optional<std::string> AtlasPath(Bundle& bundle, std::string_view name, std::string& error) {
    std::string key(name);
    if (!key.ends_with(AtlasSuffix) && !bundle.Contains(key, AtlasFolder)) key += AtlasSuffix;
    return bundle.Resolve(key, AtlasFolder, &error);
}

}  // namespace

Shared<Atlas> BundleAssets::LoadAtlas(Bundle& bundle, std::string_view name, std::string& error) {
    auto path = AtlasPath(bundle, name, error);
    return path ? AtlasAt(bundle, *path, FromBundle(bundle), error) : nullptr;
}

std::vector<Shared<Atlas>> BundleAssets::LoadAtlases(Bundle& bundle, const std::vector<std::string>& names,
                                                     std::vector<std::string>& errors) {
    std::vector<std::string> paths;
    for (const auto& name : names) {
        std::string error;
        if (auto path = AtlasPath(bundle, name, error))
            paths.push_back(*path);
        else
            errors.push_back(error);
    }
    auto read = FromBundle(bundle);
    auto decoded = DecodePages(bundle, paths, read);
    std::vector<Shared<Atlas>> atlases;
    for (const auto& path : paths) {
        std::string error;
        if (auto atlas = AtlasAt(bundle, path, read, error, &decoded))
            atlases.push_back(atlas);
        else
            errors.push_back(error);
    }
    return atlases;
}

Shared<Font> BundleAssets::LoadFont(Bundle& bundle, std::string_view name, std::string& error) {
    auto path = bundle.Resolve(name, FontFolder, &error);
    return path ? FontAt(bundle, *path, FromBundle(bundle), error) : nullptr;
}

Shared<AudioClip> BundleAssets::LoadClip(Bundle& bundle, std::string_view name, std::string& error) {
    return LoadEntry<AudioClip>(bundle, name, SoundFolder, "clip", MakeClip, error);
}

bool BundleAssets::LoadAll(Bundle& bundle, std::string& error) { return MakeAll(bundle, FromBundle(bundle), error); }

/// The pages of several bundles, decoding from the moment it is made.
class BundleAssets::PagesDecoding {
public:
    explicit PagesDecoding(std::vector<Bundle*> bundles) : bundles(std::move(bundles)) {
        // One decode for the pages of every bundle: a bundle mostly brings one or two large pages,
        // so bundle by bundle the threads would mostly wait.
        std::set<std::string> batch;
        for (std::size_t i = 0; i < this->bundles.size(); ++i) {
            auto& bundle = *this->bundles[i];
            auto pages = PagesToDecode(bundle, AtlasEntries(bundle), FromBundle(bundle), batch);
            owner.insert(owner.end(), pages.size(), i);
            std::move(pages.begin(), pages.end(), std::back_inserter(pending));
        }
        decoder = std::make_unique<PageDecoder>(pending);
    }

    std::vector<Bundle*> bundles;
    std::vector<PendingPage> pending;
    std::vector<std::size_t> owner;  // index in `bundles` of each pending page
    std::unique_ptr<PageDecoder> decoder;
};

std::shared_ptr<BundleAssets::PagesDecoding> BundleAssets::StartDecoding(const std::vector<Bundle*>& bundles) {
    return std::make_shared<PagesDecoding>(bundles);
}

bool BundleAssets::LoadAll(const std::vector<Bundle*>& bundles, std::string& error, Kept kept) {
    return LoadAll(*StartDecoding(bundles), error, kept);
}

bool BundleAssets::LoadAll(PagesDecoding& decoding, std::string& error, Kept kept) {
    // Each bundle is made as soon as its own pages are in, while the others' still decode.
    std::size_t taken = 0;
    for (std::size_t i = 0; i < decoding.bundles.size(); ++i) {
        DecodedPages pages;
        for (; taken < decoding.pending.size() && decoding.owner[taken] == i; ++taken)
            if (auto page = decoding.decoder->Take(taken))
                pages.emplace(decoding.pending[taken].path, std::move(*page));
        auto& bundle = *decoding.bundles[i];
        if (!MakeEach(bundle, FromBundle(bundle), error, pages, true,
                      kept == Kept::WhileDrawn ? Pages::NowReleasable : Pages::Now))
            return false;
    }
    return true;
}

bool BundleAssets::LoadAllWhenDrawn(const std::vector<Bundle*>& bundles, std::string& error, Decode decode) {
    auto set = decode == Decode::Together ? std::make_shared<Texture::DeferredSet>() : nullptr;
    for (auto* bundle : bundles) {
        DecodedPages none;
        if (!MakeEach(*bundle, FromBundle(*bundle), error, none, true, Pages::WhenDrawn, set)) return false;
    }
    return true;
}

namespace {

/// The whole-bundle loads in the background: the entries are decompressed and the atlas pages
/// decoded on the worker; textures (and fonts) are made on the main thread. A page that another
/// bundle brings meanwhile is simply not used.
void LoadWholeAsync(Ref<Bundle> bundle, bool fonts, BundleAssets::Finished done) {
    Assets::RunInBackground([bundle, fonts, done]() -> std::function<void()> {
        auto alive = bundle.Lock();
        if (!alive) return [done] { done("the bundle was unloaded before it was read"); };
        auto bytes = std::make_shared<std::map<std::string, std::string>>();
        std::string error;
        for (const auto& path : alive->Entries()) {
            if (!IsAtlas(path) && !IsAtlasPage(path) && !(fonts && IsFont(path))) continue;
            auto read = alive->ReadBytes(path, error);
            if (!read) break;
            bytes->emplace(path, std::move(*read));
        }
        ByteSource read = [bytes, name = alive->Name()](const std::string& path,
                                                        std::string& why) -> std::optional<std::string> {
            auto it = bytes->find(path);
            if (it != bytes->end()) return it->second;
            why = fmt::format("bundle '{}': no entry '{}'", name, path);
            return std::nullopt;
        };
        auto decoded = std::make_shared<DecodedPages>();
        if (error.empty()) *decoded = DecodePages(*alive, AtlasEntries(*alive), read);
        return [bundle, fonts, done, read, decoded, error]() mutable {
            auto alive = bundle.Lock();
            if (!alive) return done("the bundle was unloaded before it was read");
            if (!error.empty()) return done(error);
            // Pages decoded ahead of their screen, and kept only while a screen draws them: a bundle
            // preloaded whole may bring art that shows much later, or not at all. This runs in a
            // frame the player sees: the pages go to video memory when drawn, in strips.
            MakeEach(*alive, read, error, *decoded, fonts, Pages::DecodedUploadWhenDrawn);
            done(error);
        };
    });
}

}  // namespace

void BundleAssets::LoadAllAsync(Ref<Bundle> bundle, Finished done) {
    LoadWholeAsync(std::move(bundle), true, std::move(done));
}

void BundleAssets::LoadAtlasesAsync(Ref<Bundle> bundle, Finished done) {
    LoadWholeAsync(std::move(bundle), false, std::move(done));
}

void BundleAssets::LoadTextureAsync(Ref<Bundle> bundle, const std::string& name, Loaded<Texture> done) {
    LoadEntryAsync<Texture>(std::move(bundle), name, {}, "texture", MakeTexture, std::move(done));
}

void BundleAssets::LoadClipAsync(Ref<Bundle> bundle, const std::string& name, Loaded<AudioClip> done) {
    LoadEntryAsync<AudioClip>(std::move(bundle), name, SoundFolder, "clip", MakeClip, std::move(done));
}

namespace {

enum class Kind { Texture, Atlas, Font, Clip };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Texture:
            return "texture";
        case Kind::Atlas:
            return "atlas";
        case Kind::Font:
            return "font";
        case Kind::Clip:
            return "audio clip";
    }
    return "asset";
}

/// The entry a typed name refers to in one bundle, as the bundle-in-hand loaders resolve it.
std::optional<std::string> PathIn(const Bundle& bundle, Kind kind, std::string_view name, std::string* error) {
    switch (kind) {
        case Kind::Texture:
            return bundle.Resolve(name, {}, error);
        case Kind::Atlas: {
            std::string key(name);
            if (!key.ends_with(AtlasSuffix) && !bundle.Contains(key, AtlasFolder)) key += AtlasSuffix;
            return bundle.Resolve(key, AtlasFolder, error);
        }
        case Kind::Font:
            return bundle.Resolve(name, FontFolder, error);
        case Kind::Clip:
            return bundle.Resolve(name, SoundFolder, error);
    }
    return std::nullopt;
}

struct Located {
    Shared<Bundle> bundle;
    std::string path;
};

/// The one entry of the open bundles that `name` means; a miss or more than one match is an error.
std::optional<Located> Locate(Kind kind, std::string_view name, std::string& error) {
    std::vector<Located> found;
    std::string names;
    for (const auto& ref : Assets::Bundles()) {
        auto bundle = ref.Lock();
        if (!bundle) continue;
        names += (names.empty() ? "" : ", ") + bundle->Name();
        std::string why;
        if (auto path = PathIn(*bundle, kind, name, &why)) {
            found.push_back({bundle, *path});
        } else if (why.find("is ambiguous") != std::string::npos) {
            error = why;
            return std::nullopt;
        }
    }
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        error = fmt::format("no {} '{}' in the open bundles ({})", KindName(kind), name,
                            names.empty() ? "none is open" : names);
    } else {
        std::string list;
        for (const auto& f : found) list += (list.empty() ? "" : ", ") + f.bundle->Name() + ":" + f.path;
        error = fmt::format("{} '{}' is ambiguous ({})", KindName(kind), name, list);
    }
    return std::nullopt;
}

/// The entries a background load reads: the entry, and for an atlas its pages ("ui_0.png").
std::vector<std::string> EntriesFor(const Bundle& bundle, Kind kind, const std::string& path) {
    std::vector<std::string> paths{path};
    if (kind != Kind::Atlas) return paths;
    auto pagePrefix = path.substr(0, path.size() - AtlasSuffix.size()) + "_";
    for (const auto& entry : bundle.Entries()) {
        if (entry.starts_with(pagePrefix) && entry.ends_with(".png")) paths.push_back(entry);
    }
    return paths;
}

/// Makes a located asset from bytes at hand, falling back to the bundle for anything else.
template <class T>
Shared<T> Make(Bundle& bundle, Kind kind, const std::string& path, const ByteSource& read, std::string& error) {
    if constexpr (std::is_same_v<T, Atlas>) {
        return AtlasAt(bundle, path, read, error);
    } else if constexpr (std::is_same_v<T, Font>) {
        return FontAt(bundle, path, read, error);
    } else if constexpr (std::is_same_v<T, Texture>) {
        return bundle.Cached<Texture>("texture:" + path, [&]() -> Shared<Texture> {
            auto bytes = read(path, error);
            return bytes ? MakeTexture(*bytes, path, bundle.Name(), error) : nullptr;
        });
    } else {
        (void)kind;
        return bundle.Cached<AudioClip>("clip:" + path, [&]() -> Shared<AudioClip> {
            auto bytes = read(path, error);
            return bytes ? MakeClip(*bytes, path, bundle.Name(), error) : nullptr;
        });
    }
}

template <class T>
Shared<T> LoadOpen(Kind kind, std::string_view name, std::string& error) {
    auto located = Locate(kind, name, error);
    if (!located) return nullptr;
    error.clear();
    return Make<T>(*located->bundle, kind, located->path, FromBundle(*located->bundle), error);
}

template <class T>
void LoadOpenAsync(Kind kind, std::string_view name, Assets::Loaded<T> done) {
    std::string error;
    auto located = Locate(kind, name, error);
    if (!located) {
        // Answered in Pump like a found one, in the order asked.
        Assets::RunInBackground(
            [error, done]() -> std::function<void()> { return [error, done] { done(nullptr, error); }; });
        return;
    }
    Ref<Bundle> bundle(located->bundle);
    auto paths = EntriesFor(*located->bundle, kind, located->path);
    located.reset();  // the worker holds no bundle: unloading meanwhile is answered below
    Assets::RunInBackground([bundle, kind, paths, done]() -> std::function<void()> {
        auto bytes = std::make_shared<std::map<std::string, std::string>>();
        std::string error;
        if (auto alive = bundle.Lock()) {
            for (const auto& path : paths) {
                auto read = alive->ReadBytes(path, error);
                if (!read) break;
                bytes->emplace(path, std::move(*read));
            }
        }
        return [bundle, kind, path = paths.front(), bytes, error, done]() mutable {
            auto alive = bundle.Lock();
            if (!alive) return done(nullptr, "the bundle was unloaded before it was read");
            if (!error.empty()) return done(nullptr, error);
            ByteSource read = [&](const std::string& entry, std::string& why) -> std::optional<std::string> {
                auto it = bytes->find(entry);
                if (it != bytes->end()) return it->second;
                return alive->ReadBytes(entry, why);
            };
            auto asset = Make<T>(*alive, kind, path, read, error);
            done(asset, error);
        };
    });
}

}  // namespace

Shared<Texture> Assets::LoadTyped(std::string_view name, std::string& error, Texture*) {
    return LoadOpen<Texture>(Kind::Texture, name, error);
}
Shared<Atlas> Assets::LoadTyped(std::string_view name, std::string& error, Atlas*) {
    return LoadOpen<Atlas>(Kind::Atlas, name, error);
}
Shared<Font> Assets::LoadTyped(std::string_view name, std::string& error, Font*) {
    return LoadOpen<Font>(Kind::Font, name, error);
}
Shared<AudioClip> Assets::LoadTyped(std::string_view name, std::string& error, AudioClip*) {
    return LoadOpen<AudioClip>(Kind::Clip, name, error);
}
void Assets::LoadAsyncTyped(std::string_view name, Loaded<Texture> done) {
    LoadOpenAsync<Texture>(Kind::Texture, name, std::move(done));
}
void Assets::LoadAsyncTyped(std::string_view name, Loaded<Atlas> done) {
    LoadOpenAsync<Atlas>(Kind::Atlas, name, std::move(done));
}
void Assets::LoadAsyncTyped(std::string_view name, Loaded<Font> done) {
    LoadOpenAsync<Font>(Kind::Font, name, std::move(done));
}
void Assets::LoadAsyncTyped(std::string_view name, Loaded<AudioClip> done) {
    LoadOpenAsync<AudioClip>(Kind::Clip, name, std::move(done));
}

void BundleAssets::InstallFinders() {
    Audio::SetClipFinder([](std::string_view name) -> Shared<AudioClip> {
        for (auto& bundle : Assets::Bundles()) {
            auto alive = bundle.Lock();
            if (!alive || !alive->Contains(name, SoundFolder)) continue;
            std::string error;
            return LoadClip(*alive, name, error);
        }
        return nullptr;
    });
    // A miss is not logged here: "kit/Button.green" is looked for before "kit/Button", and the
    // loaders say what they could not find.
    Templates::SetSource(Assets::TextSource("templates", ".xml"));
    Clips::SetSource(Assets::TextSource("clips", ".clip"));
    Clips::SetStatesSource(Assets::TextSource("clips", ".states"));
    Timelines::SetSource(Assets::TextSource("timelines", ".timeline"));
}

}  // namespace Quorlin::Stage
