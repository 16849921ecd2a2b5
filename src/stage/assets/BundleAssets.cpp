#include "stage/assets/BundleAssets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "stage/animation/Clips.h"
#include "stage/assets/Assets.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/render/Atlas.h"
#include "stage/render/Texture.h"
#include "stage/templates/Templates.h"
#include "stage/text/FontLibrary.h"

namespace Quorlin::Stage {
namespace {

constexpr std::string_view AtlasFolder = "atlases";
constexpr std::string_view FontFolder = "fonts";
constexpr std::string_view SoundFolder = "sounds";
constexpr std::string_view AtlasSuffix = ".atlas.json";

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

namespace {

/// Where entry bytes come from: the bundle itself, or bytes a background job read before.
using ByteSource = std::function<std::optional<std::string>(const std::string& path, std::string& error)>;

ByteSource FromBundle(Bundle& bundle) {
    return [&bundle](const std::string& path, std::string& error) { return bundle.ReadBytes(path, error); };
}

Shared<Atlas> AtlasAt(Bundle& bundle, const std::string& path, const ByteSource& read, std::string& error) {
    return bundle.Cached<Atlas>("atlas:" + path, [&]() -> Shared<Atlas> {
        auto json = read(path, error);
        if (!json) return nullptr;
        auto folder = path.substr(0, path.rfind('/') + 1);
        auto readPage = [&](std::string_view page) {
            std::string pageError;
            auto bytes = read(folder + std::string(page), pageError);
            if (!bytes) throw std::runtime_error(pageError);
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        };
        try {
            return Atlas::Load(BareName(path), *json, readPage);
        } catch (const std::exception& failure) {
            error = fmt::format("bundle '{}': atlas '{}': {}", bundle.Name(), path, failure.what());
            return nullptr;
        }
    });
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

/// Makes every atlas and font of the bundle; the first failure stops it.
bool MakeAll(Bundle& bundle, const ByteSource& read, std::string& error) {
    for (const auto& path : bundle.Entries()) {
        if (IsAtlas(path) && !AtlasAt(bundle, path, read, error)) return false;
        if (IsFont(path) && !FontAt(bundle, path, read, error)) return false;
    }
    return true;
}

}  // namespace

Shared<Atlas> BundleAssets::LoadAtlas(Bundle& bundle, std::string_view name, std::string& error) {
    std::string key(name);
    if (!key.ends_with(AtlasSuffix) && !bundle.Contains(key, AtlasFolder)) key += AtlasSuffix;
    auto path = bundle.Resolve(key, AtlasFolder, &error);
    return path ? AtlasAt(bundle, *path, FromBundle(bundle), error) : nullptr;
}

Shared<Font> BundleAssets::LoadFont(Bundle& bundle, std::string_view name, std::string& error) {
    auto path = bundle.Resolve(name, FontFolder, &error);
    return path ? FontAt(bundle, *path, FromBundle(bundle), error) : nullptr;
}

Shared<AudioClip> BundleAssets::LoadClip(Bundle& bundle, std::string_view name, std::string& error) {
    return LoadEntry<AudioClip>(bundle, name, SoundFolder, "clip", MakeClip, error);
}

bool BundleAssets::LoadAll(Bundle& bundle, std::string& error) { return MakeAll(bundle, FromBundle(bundle), error); }

void BundleAssets::LoadAllAsync(Ref<Bundle> bundle, Finished done) {
    Assets::RunInBackground([bundle, done]() -> std::function<void()> {
        auto alive = bundle.Lock();
        if (!alive) return [done] { done("the bundle was unloaded before it was read"); };
        // Decompress here; textures and fonts are made on the main thread.
        auto bytes = std::make_shared<std::map<std::string, std::string>>();
        std::string error;
        for (const auto& path : alive->Entries()) {
            if (!IsAtlas(path) && !IsAtlasPage(path) && !IsFont(path)) continue;
            auto read = alive->ReadBytes(path, error);
            if (!read) break;
            bytes->emplace(path, std::move(*read));
        }
        return [bundle, done, bytes, error]() mutable {
            auto alive = bundle.Lock();
            if (!alive) return done("the bundle was unloaded before it was read");
            if (!error.empty()) return done(error);
            ByteSource read = [&](const std::string& path, std::string& why) -> std::optional<std::string> {
                auto it = bytes->find(path);
                if (it != bytes->end()) return it->second;
                why = fmt::format("bundle '{}': no entry '{}'", alive->Name(), path);
                return std::nullopt;
            };
            MakeAll(*alive, read, error);
            done(error);
        };
    });
}

void BundleAssets::LoadTextureAsync(Ref<Bundle> bundle, std::string name, Loaded<Texture> done) {
    LoadEntryAsync<Texture>(std::move(bundle), name, {}, "texture", MakeTexture, std::move(done));
}

void BundleAssets::LoadClipAsync(Ref<Bundle> bundle, std::string name, Loaded<AudioClip> done) {
    LoadEntryAsync<AudioClip>(std::move(bundle), name, SoundFolder, "clip", MakeClip, std::move(done));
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
}

}  // namespace Quorlin::Stage
