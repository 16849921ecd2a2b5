/*
 * Serves the assets of one bundle, from the loader's first callback to the release of the bundle.
 * The loader's callbacks drive the loading, ready and error flags and run the queued handlers.
 * Callers then either preload (everything or the atlases) and read synchronously with GetAsset,
 * GetMultiSprites or InstantiateObject, or request single assets with GetAssetAsync and
 * InstantiateObjectAsync; preloading everything and async requests exclude each other. Single
 * lookups on both ways end in LoadNamed, which searches the opened bundle. After Dispose, late
 * loader and preload callbacks are ignored.
 */
#include "net/assets/factories/AssetFactory.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include <stdexcept>

#include "framework/Debug.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "net/assets/loading/AssetBundleLoader.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "net/assets/platform/BundleNames.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleAssets.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/Sprite.h"
#include "stage/render/textures/Texture.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "stage/text/Font.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kAtlasFolder = "atlases/";
constexpr std::string_view kAtlasSuffix = ".atlas.json";
constexpr std::string_view kTemplateFolder = "templates/";

/// The bundle folder of the kinds handed out as BundleDataAsset.
const char* DataFolderOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Timeline:
            return "timelines";
        case AssetKind::Material:
            return "materials";
        case AssetKind::ScriptableObject:
            return "data";
        case AssetKind::Shader:
            return "shaders";
        case AssetKind::VideoClip:
            return "videos";
        case AssetKind::Prefab:
            return "templates";
        case AssetKind::RenderTexture:
            return "textures";
        case AssetKind::RuntimeAnimatorController:
        case AssetKind::AnimationClip:
            return "clips";
        default:
            // LoadNamed turns this null into an empty folder when it resolves the name, so a kind
            // missing from the switch is still looked up, without a folder hint.
            return nullptr;
    }
}

std::string FileNameWithoutExtension(const std::string& name) { return BundleNames::FileNameWithoutExtension(name); }

/// A sprite is named after its art's folder and file ("flights/meta_money"); features ask for the
/// file's name alone.
std::string_view BaseNameOf(std::string_view spriteName) {
    const auto slash = spriteName.find_last_of('/');
    // For "flights/meta_money" the slash is at index 7 and the view starts at 8, giving
    // "meta_money". The result points into the argument, so it must not outlive the sprite's name.
    return slash == std::string_view::npos ? spriteName : spriteName.substr(slash + 1);
}

/// Sprite names are lower case as the packer writes them; records ask in the case of their ids
/// ("Var_1_preview").
bool SameName(std::string_view a, std::string_view b) {
    // The size check must come first, because std::equal is given no end for b and would read past
    // a shorter one. The casts are needed because std::tolower is undefined for negative char
    // values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// The template name of a bundle entry: "templates/kit/Window.xml" gives "kit/Window".
std::string TemplateNameOf(const std::string& path) {
    auto name = path.starts_with(kTemplateFolder) ? path.substr(kTemplateFolder.size()) : path;
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

std::vector<std::string> AtlasNames(const Stage::Bundle& bundle) {
    std::vector<std::string> names;
    for (const auto& path : bundle.Entries()) {
        if (!path.starts_with(kAtlasFolder) || !path.ends_with(kAtlasSuffix)) continue;
        // "atlases/ui/main.atlas.json" has 26 characters; less 8 for the folder and 11 for the
        // suffix, 7 remain: "ui/main". The subtraction cannot wrap, since the folder and the
        // suffix cannot overlap in a path that passed both tests.
        names.push_back(path.substr(kAtlasFolder.size(), path.size() - kAtlasFolder.size() - kAtlasSuffix.size()));
    }
    return names;
}

std::vector<Core::Shared<Stage::Atlas>> LoadAtlases(Stage::Bundle& bundle) {
    std::vector<std::string> errors;
    auto atlases = Stage::BundleAssets::LoadAtlases(bundle, AtlasNames(bundle), errors);
    // Atlas errors are logged and not thrown, so callers work with whatever atlases were returned.
    for (const auto& error : errors) Core::Debug::LogError(error);
    return atlases;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

Core::Shared<AssetFactory> AssetFactory::Create(Core::Shared<AssetBundleLoader> loader) {
    auto factory = Core::MakeShared<AssetFactory>(std::move(loader));
    factory->Subscribe();
    return factory;
}

AssetFactory::AssetFactory(Core::Shared<AssetBundleLoader> loader) : _loader(std::move(loader)) {
    // The name is kept apart from the loader because OnLoaderComplete and Dispose let the loader
    // go, while Fail and the log messages still need it. The parameter has been moved from by now,
    // hence the reads through _loader.
    if (_loader) _name = _loader->GetBundleName();
}

AssetFactory::~AssetFactory() = default;

void AssetFactory::Subscribe() {
    if (!_loader) {
        Core::Debug::LogError("AssetFactory -> Try call GetBundleName(), but assetBundleLoader is null (1)");
        return;
    }
    // The local copy keeps the loader alive through the registrations. Should one of them run
    // OnLoaderComplete at once, that method clears _loader, and the second null check then skips
    // the error handler.
    auto loader = _loader;
    loader->HandleOnStart(AssetBundleLoader::StartHandler(this, &AssetFactory::OnLoaderStart));
    loader->HandleOnComplete(AssetBundleLoader::CompleteHandler(this, &AssetFactory::OnLoaderComplete));
    if (!_loader) {
        Core::Debug::LogError("AssetFactory -> Try set callback in HandleOnError, but assetBundleLoader is null (3)");
        return;
    }
    loader->HandleOnError(AssetBundleLoader::ErrorHandler(this, &AssetFactory::OnLoaderError));
}

void AssetFactory::ThrowIfDisposed() const {
    if (_disposed) Fail("factory was disposed!");
}

void AssetFactory::Fail(const std::string& message) const {
    throw std::runtime_error("AssetFactory '" + _name + "': " + message);
}

void AssetFactory::OnLoaderStart(Core::Shared<BundleWebRequest> request) {
    if (_disposed) return;
    _bundleIsLoading = true;
    _currentWebRequest = std::move(request);
    // Start handlers are copied and stay in their list, unlike the ready and error ones, so a
    // further start of the loader tells them again. The copy also lets a handler register another
    // one without disturbing this loop.
    auto handlers = _startHandlers;
    for (const auto& handler : handlers) handler(_currentWebRequest);
    // The request is held just while the handlers run.
    _currentWebRequest.Reset();
}

void AssetFactory::OnLoaderComplete(Core::Shared<Stage::Bundle> bundle) {
    if (_disposed) return;
    // The loader is released on success alone; OnLoaderError keeps it, which leaves room for
    // another attempt.
    if (_loader) {
        _loader->Dispose();
        _loader.Reset();
    }
    _bundle = std::move(bundle);
    if (_bundle) Stage::Assets::Add(_bundle);
    // The flags change before the handlers run, so a handler that calls HandleOnBundleReady again
    // is served at once. A null bundle also counts as ready; StartWholeLoad and LoadNamed check
    // for it.
    _bundleIsLoading = false;
    _bundleIsReady = true;
    // A good retry ends the failure: the flag must not outlive it.
    _bundleIsError = false;
    auto handlers = std::move(_readyHandlers);
    // A moved-from vector has an unspecified content, so it is cleared explicitly. The handlers
    // run from the local list, which a handler may not disturb by registering more or by disposing
    // the factory.
    _readyHandlers.clear();
    for (const auto& handler : handlers) handler();
}

void AssetFactory::OnLoaderError(const std::string& /*error*/) {
    if (_disposed) return;
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = true;
    // Ready handlers are left queued here, so a later successful attempt still reaches them.
    auto handlers = std::move(_errorHandlers);
    _errorHandlers.clear();
    // A handler given while this failure is told (a retry's) waits for the next failure.
    _tellingError = true;
    // Resets the flag even when a handler throws; otherwise later error handlers would be queued
    // although the failure had already been told.
    struct Told {
        bool& flag;
        ~Told() { flag = false; }
    } told{_tellingError};
    for (const auto& handler : handlers) handler();
}

void AssetFactory::HandleOnBundleReady(Handler callback) {
    ThrowIfDisposed();
    if (_bundleIsReady) {
        callback();
        return;
    }
    _readyHandlers.push_back(std::move(callback));
}

void AssetFactory::HandleOnBundleError(Handler callback) {
    // Without the second condition, a handler that registers itself again while the failure is
    // being told would be called straight away, and so on without end.
    if (_bundleIsError && !_tellingError) {
        callback();
        return;
    }
    _errorHandlers.push_back(std::move(callback));
}

void AssetFactory::HandleOnStartDownloading(StartHandler callback) {
    ThrowIfDisposed();
    if (_bundleIsLoading) {
        callback(_currentWebRequest);
        return;
    }
    _startHandlers.push_back(std::move(callback));
}

void AssetFactory::PreloadAllAssets(Handler onDone) {
    ThrowIfDisposed();
    // The counterpart of the check in GetAssetAsync. The flag is not reset, so one async request
    // rules out full preloading for the rest of this factory's life; preloading the atlases stays
    // allowed.
    if (_asyncInstantiationUsed) Fail("preloading is not allowed after instantiations of assets");
    PreloadWhole(false, std::move(onDone));
}

void AssetFactory::PreloadAllAtlases(Handler onDone) {
    ThrowIfDisposed();
    PreloadWhole(true, std::move(onDone));
}

void AssetFactory::PreloadWhole(bool atlasesOnly, Handler onDone) {
    if (atlasesOnly ? _allAtlasesPreloaded : _allAssetsPreloaded) {
        onDone();
        return;
    }
    (atlasesOnly ? _allAtlasesPreloadedHandlers : _allAssetsPreloadedHandlers).push_back(std::move(onDone));
    auto& scheduled = atlasesOnly ? _allAtlasesPreloadingScheduled : _allAssetsPreloadingScheduled;
    // A preload passes through two stages: scheduled while it waits for the bundle, then a nonzero
    // request id while it loads. A caller arriving in either stage has just been queued above and
    // shares that load instead of starting a second one.
    if (scheduled || (atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest)) return;
    // Must be set before HandleOnBundleReady, which runs the handler immediately when the bundle
    // is ready. Set afterwards, it would overwrite the handler's reset and block GetAsset with a
    // preload that is no longer pending.
    scheduled = true;
    HandleOnBundleReady(Handler(this, [this, atlasesOnly] {
        (atlasesOnly ? _allAtlasesPreloadingScheduled : _allAssetsPreloadingScheduled) = false;
        StartWholeLoad(atlasesOnly);
    }));
}

void AssetFactory::StartWholeLoad(bool atlasesOnly) {
    // Ids start at 1 because 0 means that no load is running. The id is stored before the load
    // begins, so that OnWholeLoadDone recognises the answer however early it comes.
    auto id = _nextRequestId++;
    (atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest) = id;
    if (!_bundle) {
        // With no bundle there is nothing to load, but the waiting handlers still have to be
        // answered, so the load is finished on the spot.
        OnWholeLoadDone(atlasesOnly, id);
        return;
    }
    if (!atlasesOnly) {
        Stage::BundleAssets::LoadAllAsync(_bundle,
                                          Stage::BundleAssets::Finished(this, [this, id](const std::string& error) {
                                              if (!error.empty()) Core::Debug::LogError(error);
                                              OnWholeLoadDone(false, id);
                                          }));
        return;
    }
    // The pages are decoded on the worker and the atlases made in a later frame, like every
    // whole-bundle load; a failing atlas is logged when the atlases are listed at the end.
    Stage::BundleAssets::LoadAtlasesAsync(
        _bundle, Stage::BundleAssets::Finished(this, [this, id](const std::string&) { OnWholeLoadDone(true, id); }));
}

void AssetFactory::OnWholeLoadDone(bool atlasesOnly, std::uint64_t requestId) {
    auto& request = atlasesOnly ? _loadAllAtlasesRequest : _loadAllAssetsRequest;
    // Dispose sets the ids to 0, so an answer carrying, say, id 1 no longer matches and is
    // dropped.
    if (_disposed || request != requestId) return;  // dropped meanwhile
    request = 0;
    if (_bundle) {
        auto controller = AssetsController::Instance();
        for (const auto& atlas : LoadAtlases(*_bundle))
            if (controller) controller->OnSpriteAtlasLoaded(atlas);
    }
    auto& done = atlasesOnly ? _allAtlasesPreloaded : _allAssetsPreloaded;
    // Set before the handlers run, so that they can call GetAsset straight away. Either of the two
    // flags satisfies AssetsPreloaded, so preloading the atlases alone is enough for synchronous
    // reads.
    done = true;
    auto& list = atlasesOnly ? _allAtlasesPreloadedHandlers : _allAssetsPreloadedHandlers;
    auto handlers = std::move(list);
    list.clear();
    for (const auto& handler : handlers) handler();
}

Core::Shared<Core::Object> AssetFactory::LoadNamed(AssetKind kind, const std::string& name,
                                                   const std::string& objectName) {
    if (!_bundle) return {};
    std::string error;
    switch (kind) {
        case AssetKind::Sprite:
            // The first match in atlas order wins. A request for "Var_1_preview" finds the sprite
            // "flights/var_1_preview" through the last comparison, which drops the folder and
            // ignores case; when two folders hold the same file name, the request has to include
            // the folder to tell them apart.
            for (const auto& atlas : LoadAtlases(*_bundle))
                for (const auto& sprite : atlas->Sprites())
                    if (SameName(sprite->Name(), objectName) || SameName(sprite->Name(), name) ||
                        SameName(BaseNameOf(sprite->Name()), objectName))
                        return sprite;
            return {};
        case AssetKind::Texture2D:
            return Stage::BundleAssets::LoadTexture(*_bundle, name, error);
        case AssetKind::SpriteAtlas:
            return Stage::BundleAssets::LoadAtlas(*_bundle, name, error);
        case AssetKind::FontAsset:
            return Stage::BundleAssets::LoadFont(*_bundle, name, error);
        default:
            break;
    }
    const char* folder = DataFolderOf(kind);
    auto path = _bundle->Resolve(name, folder ? folder : "");
    // A name given with folders or an extension of the original art still finds its entry.
    if (!path && objectName != name) path = _bundle->Resolve(objectName, folder ? folder : "");
    if (!path) return {};
    auto bytes = _bundle->ReadBytes(*path, error);
    if (!bytes) {
        Core::Debug::LogError(error);
        return {};
    }
    // The remaining kinds are handed out as raw bytes together with the resolved path, which
    // InstantiateObject later turns into a template name.
    return Core::MakeShared<BundleDataAsset>(objectName, *path, std::move(*bytes));
}

Core::Shared<Core::Object> AssetFactory::GetAsset(AssetKind kind, const std::string& name, bool nullResultAllowed) {
    ThrowIfDisposed();
    if (!AssetsPreloaded()) {
        // Tells a caller who came too early apart from one who did not ask for a preload at all.
        // Both cases throw whatever nullResultAllowed says; that argument covers just an asset
        // that is not found.
        if (_allAssetsPreloadingScheduled || _loadAllAssetsRequest || _loadAllAtlasesRequest)
            Fail(
                fmt::format("assets preloading is not finished yet; _allAssetsPreloadingScheduled: {}; "
                            "_loadAllAssetsRequest is null: {}; _loadAllAtlasesRequest is null: {}",
                            Flag(_allAssetsPreloadingScheduled), Flag(_loadAllAssetsRequest == 0),
                            Flag(_loadAllAtlasesRequest == 0)));
        Fail("assets preloading required for this action");
    }
    auto objectName = FileNameWithoutExtension(name);
    if (objectName.empty()) Fail("Can't generate targetName from asset name");
    auto asset = LoadNamed(kind, name, objectName);
    if (!asset && !nullResultAllowed) Fail("asset '" + name + "' not found");
    return asset;
}

std::vector<Core::Shared<Stage::Sprite>> AssetFactory::GetMultiSprites(const std::string& name,
                                                                       bool nullResultAllowed) {
    ThrowIfDisposed();
    if (!AssetsPreloaded()) {
        if (_allAssetsPreloadingScheduled || _loadAllAssetsRequest || _loadAllAtlasesRequest)
            Fail("assets preloading is not finished yet");
        Fail("assets preloading required for this action");
    }
    std::vector<Core::Shared<Stage::Sprite>> found;
    auto base = FileNameWithoutExtension(name);
    if (_bundle) {
        for (const auto& atlas : LoadAtlases(*_bundle)) {
            for (const auto& sprite : atlas->Sprites()) {
                const auto& spriteName = sprite->Name();
                // For the base "walk" this takes "walk", "walk_0" and "walk_12" but not "walker".
                // The comparison is case-sensitive and uses the full sprite name, unlike the one
                // in LoadNamed.
                if (spriteName == base || spriteName.starts_with(base + "_")) found.push_back(sprite);
            }
            // The sprites come from a single atlas: the search ends at the first one with a match.
            if (!found.empty()) break;
        }
    }
    if (found.empty() && !nullResultAllowed) Fail("asset '" + name + "' not found");
    return found;
}

void AssetFactory::GetAssetAsync(AssetKind kind, const std::string& name, AssetDone callback, bool nullResultAllowed) {
    ThrowIfDisposed();
    _asyncInstantiationUsed = true;
    if (_allAssetsPreloaded || _allAssetsPreloadingScheduled || _loadAllAssetsRequest)
        Fail("async instantiation is not allowed if all assets preloading used");
    if (!_bundleIsReady) {
        // Answered once: when the bundle opens, or with none when it fails first.
        auto answered = std::make_shared<bool>(false);
        HandleOnBundleReady(Handler(this, [this, kind, name, callback, nullResultAllowed, answered] {
            // The ready and error handlers sit in separate lists and share this flag. After a
            // failure the ready handler is still queued; if the bundle opens on a later attempt,
            // the flag prevents a second answer.
            if (*answered) return;
            *answered = true;
            // The bundle is ready by now, so this second pass goes straight on to the load below.
            GetAssetAsync(kind, name, callback, nullResultAllowed);
        }));
        HandleOnBundleError(Handler(this, [this, name, callback, answered] {
            if (*answered) return;
            *answered = true;
            Core::Debug::LogError("AssetFactory '" + _name + "': bundle failed, asset '" + name + "' not loaded");
            callback(nullptr);
        }));
        return;
    }
    // The job captures a Ref and looks the factory up again when it runs, because the factory may
    // be gone or disposed by then. The lookup of the asset is done in the function the job
    // returns, not in the background part.
    Core::Ref<AssetFactory> self(this);
    Stage::Assets::RunInBackground([self, kind, name, callback, nullResultAllowed]() -> std::function<void()> {
        return [self, kind, name, callback, nullResultAllowed] {
            auto alive = self.Lock();
            if (!alive || alive->_disposed) return;  // the asset would belong to nobody
            auto asset = alive->LoadNamed(kind, name, FileNameWithoutExtension(name));
            alive->FinishAsync(kind, name, std::move(asset), callback, nullResultAllowed);
        };
    });
}

void AssetFactory::FinishAsync(AssetKind /*kind*/, const std::string& name, Core::Shared<Core::Object> asset,
                               const AssetDone& callback, bool nullResultAllowed) {
    // Unlike GetAsset, a missing asset is logged here and not thrown.
    if (!asset && !nullResultAllowed)
        // The caller is still answered (with none), so that nothing waits for ever.
        Core::Debug::LogError("AssetFactory '" + _name + "': asset '" + name + "' not found");
    callback(std::move(asset));
}

Core::Ref<Stage::Node> AssetFactory::InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                                       bool nullResultAllowed) {
    // Goes through GetAsset, so a finished preload is required and a missing prefab throws unless
    // nullResultAllowed is set. The asset supplies just the path and the name; the node itself is
    // built by Stage::Templates.
    auto asset = Core::SharedCast<BundleDataAsset>(GetAsset(AssetKind::Prefab, name, nullResultAllowed));
    if (!asset) return {};
    auto instance = Stage::Templates::Instantiate(TemplateNameOf(asset->Path()), std::move(parent));
    if (instance) instance->SetName(asset->Name());
    return instance;
}

void AssetFactory::InstantiateObjectAsync(const std::string& name, Instantiated callback, Core::Ref<Stage::Node> parent,
                                          bool nullResultAllowed) {
    GetAssetAsync(AssetKind::Prefab, name,
                  AssetDone(this,
                            [callback, parent](Core::Shared<Core::Object> asset) {
                                auto prefab = Core::SharedCast<BundleDataAsset>(asset);
                                // Reached with none when the asset is missing or the bundle
                                // failed; the caller then receives an empty node reference.
                                if (!prefab) {
                                    callback({});
                                    return;
                                }
                                auto instance = Stage::Templates::Instantiate(TemplateNameOf(prefab->Path()), parent);
                                if (instance) instance->SetName(prefab->Name());
                                callback(instance);
                            }),
                  nullResultAllowed);
}

void AssetFactory::Dispose(bool unloadAll) {
    if (_disposed) Fail("factory was disposed!");
    if (_loader) {
        // Moved out before Abort, so that _loader is already null if aborting calls back into this
        // factory.
        auto loader = std::move(_loader);
        _loader.Reset();
        loader->Abort();
    }
    _loadAllAssetsRequest = 0;
    _loadAllAtlasesRequest = 0;
    _disposed = true;
    _bundleIsLoading = false;
    _bundleIsReady = false;
    _bundleIsError = false;
    if (_bundle) {
        auto registered = Stage::Assets::Find(_bundle->Name());
        // Another bundle may be registered under the same name by now. Unloading by name would
        // then hit that one, so this bundle just releases what it has cached.
        if (registered && registered.Get() == _bundle.Get())
            Stage::Assets::Unload(_bundle->Name(), unloadAll);
        else
            _bundle->ReleaseCached(unloadAll);
        _bundle.Reset();
    }
    // Handlers still waiting are dropped without being called, so a GetAssetAsync request that was
    // waiting for the bundle gets no answer after this.
    _readyHandlers.clear();
    _errorHandlers.clear();
    _allAssetsPreloadedHandlers.clear();
    _allAtlasesPreloadedHandlers.clear();
}

}  // namespace Quorlin::Game
