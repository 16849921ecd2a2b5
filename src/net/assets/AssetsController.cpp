/*
 * Keeps one AssetFactory per bundle and hands out the same one until it is destroyed or its
 * download has failed for good. GetAssetFactory looks among the known factories first, then uses
 * the bundle's file path to choose between the shipped and the web route. Shipped factories are
 * keyed by path and web ones by record id, and each kind has a reverse map from the factory
 * pointer that must change together with it. A failed download returns through OnWebFactoryFailed,
 * which retries or forgets it. Sprite atlases are registered by name, so that a request and a load
 * can arrive in either order.
 */
#include "net/assets/AssetsController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "base/text/Format.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/SerialProcess.h"
#include "library/core/BundleLibItem.h"
#include "net/assets/factories/AssetFactory.h"
#include "net/assets/loading/LocalAssetBundleLoader.h"
#include "net/assets/loading/WebAssetBundleLoader.h"
#include "net/assets/platform/AssetsHelper.h"
#include "net/assets/platform/BundleNames.h"
#include "net/assets/platform/BundlePlatform.h"
#include "stage/render/textures/Atlas.h"
#include "stage/render/textures/Sprite.h"

namespace Quorlin::Game {
namespace {

namespace fs = std::filesystem;

// Counts the first load too, so 2 means one load and one retry.
constexpr int kWebAttempts = 2;

// Does not test for null, so callers check the item before they call.
const std::string& FilePathOf(const Core::Shared<BundleLibItem>& item) { return item->bundleFile().binary; }

// The controller's trace lines, written only when the caller asks for logs.
void LogBlack(bool logs, const std::string& line) {
    if (logs) QZ_LOG(line);
}

// The exception's full type name as written in the source ("std::filesystem::filesystem_error").
std::string TypeNameOf(const std::exception& failure) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw type name is still good enough for the log.
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(failure).name());
}

}  // namespace

// A second call replaces the stored instance, so Instance then refers to the newer controller.
Core::Shared<AssetsController> AssetsController::Create() {
    auto controller = Core::MakeShared<AssetsController>();
    SetInstance(controller);
    return controller;
}

AssetsController::AssetsController() = default;

AssetsController::~AssetsController() = default;

Core::Ref<AssetsController> AssetsController::Instance() { return _instance; }

Core::Shared<Core::Process> AssetsController::CreateInitProcess() {
    auto process = Core::MakeShared<Core::SerialProcess>(true, "AssetsController.CreateInitProcess");
    // Tracking comes first in the series because RequestSpriteAtlas drops requests, with a
    // warning, until the flag is set.
    process->AddSyncAction(Core::Callback<void()>(this, &AssetsController::StartSpriteAtlasTracking))
        ->SetDebugTag("StartSpriteAtlasTracking");
    process->AddLazyItem(Core::LazyProcess::CreationMethod(this, [this] { return PerformCreateInitProcess(); }))
        ->SetDebugTag("PerformCreateInitProcess");
    return process;
}

Core::Shared<Core::Process> AssetsController::PerformCreateInitProcess() { return Core::ProcessFactory::CreateEmpty(); }

void AssetsController::PreloadShippedAtlasesAhead(const Core::Shared<BundleLibItem>& bundleLibItem) {
    if (!bundleLibItem || !AssetsHelper::CheckUrlInStreamingAssets(bundleLibItem->bundleFile().binary)) return;
    auto factory = GetAssetFactory(bundleLibItem, true);
    // The callback holds its own reference to the factory, and the preload gets an empty handler
    // because nobody waits for its result here.
    factory->HandleOnBundleReady(Core::Callback<void()>::Unowned(
        [factory] { factory->PreloadAllAtlases(IAssetFactory::Handler::Unowned([] {})); }));
}

Core::Shared<IAssetFactory> AssetsController::GetAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem,
                                                              bool logs) {
    if (!bundleLibItem) throw std::invalid_argument("bundleLibItem is null");
    auto id = std::to_string(bundleLibItem->id);
    if (auto existing = TryGetFactoryInCache(bundleLibItem)) {
        LogBlack(logs, Core::Format("<color=black>AssetsController.GetAssetFactory: {0} in cache</color>", id));
        return existing;
    }
    const auto& path = FilePathOf(bundleLibItem);
    if (AssetsHelper::CheckUrlInStreamingAssets(path)) {
        LogBlack(logs,
                 Core::Format("<color=black>AssetsController.GetAssetFactory: {0} in StreamingAssets</color>", id));
        return GetLocalAssetFactory(path, logs);
    }
    LogBlack(logs, Core::Format("<color=black>AssetsController.GetAssetFactory: {0} no local</color>", id));
    return GetWebAssetFactory(bundleLibItem, logs);
}

// An empty path gives no factory even if a web entry exists under the record's id. Two records
// with the same path share one shipped factory, but on the web route two ids give two factories
// even for the same file.
Core::Shared<IAssetFactory> AssetsController::TryGetFactoryInCache(const Core::Shared<BundleLibItem>& bundleLibItem) {
    if (!bundleLibItem || FilePathOf(bundleLibItem).empty()) return {};
    if (auto local = _localFactoriesByBundleName.find(FilePathOf(bundleLibItem));
        local != _localFactoriesByBundleName.end())
        return local->second;
    if (auto web = _webFactoriesByBundleLibItem.find(bundleLibItem->id); web != _webFactoriesByBundleLibItem.end())
        return web->second.factory;
    return {};
}

Core::Shared<IAssetFactory> AssetsController::GetLocalAssetFactory(const std::string& bundleFilePath, bool logs) {
    if (auto found = _localFactoriesByBundleName.find(bundleFilePath); found != _localFactoriesByBundleName.end()) {
        LogBlack(logs,
                 "<color=black>AssetsController.GetLocalAssetFactory: " + bundleFilePath + " in dictionary</color>");
        return found->second;
    }
    auto factory = AssetFactory::Create(LocalAssetBundleLoader::Create(bundleFilePath));
    _localFactoriesByBundleName[bundleFilePath] = factory;
    // The key is a raw pointer that owns nothing. It has to be removed with the factory, or a
    // later factory at the same address would match the old path.
    _localBundleNamesByFactory[factory.Get()] = bundleFilePath;
    LogBlack(logs, "<color=black>AssetsController.GetLocalAssetFactory: " + bundleFilePath + " loaded</color>");
    return factory;
}

// onStart is used only when this call creates the loader; if the bundle already has an entry, the
// handler is ignored.
Core::Shared<IAssetFactory> AssetsController::GetWebAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem,
                                                                 bool logs, AssetBundleLoader::StartHandler onStart) {
    if (!bundleLibItem) throw std::invalid_argument("bundleLibItem is null");
    auto id = bundleLibItem->id;
    if (auto found = _webFactoriesByBundleLibItem.find(id); found != _webFactoriesByBundleLibItem.end()) {
        LogBlack(logs, Core::Format("<color=black>AssetsController.GetWebAssetFactory: {0} in dictionary</color>", id));
        return found->second.factory;
    }
    auto loader = Core::MakeShared<WebAssetBundleLoader>(bundleLibItem);
    if (onStart) loader->HandleOnStart(std::move(onStart));
    auto factory = AssetFactory::Create(loader);
    _webFactoriesByBundleLibItem[id] = WebEntry{factory, bundleLibItem, loader, 0};
    _bundleLibItemsByFactory[factory.Get()] = id;
    // The handler captures the id and looks the entry up again when it runs, so it copes with an
    // entry that has been removed since.
    factory->HandleOnBundleError(IAssetFactory::Handler(this, [this, id] { OnWebFactoryFailed(id); }));
    LogBlack(logs, Core::Format("<color=black>AssetsController.GetWebAssetFactory: {0} loaded</color>", id));
    // The request comes last because a failure needs the entry and the error handler already in
    // place. The local reference keeps the factory valid for the return even if the entry is gone
    // by then.
    loader->ProcessRequest(true);
    return factory;
}

// The first failure raises attempts from 0 to 1, which is below 2, so the same loader is asked
// again. The second raises it to 2, and the entry is dropped without disposing the factory; the
// next GetWebAssetFactory for this id starts afresh with a new one.
void AssetsController::OnWebFactoryFailed(std::int32_t bundleId) {
    auto found = _webFactoriesByBundleLibItem.find(bundleId);
    if (found == _webFactoriesByBundleLibItem.end()) return;
    auto& entry = found->second;
    ++entry.attempts;
    if (entry.attempts >= kWebAttempts) {
        Core::Debug::LogErrorFormat("{0} attempts were used to download bundle id={1}", entry.attempts, bundleId);
        // This erases the element that entry refers to, so entry must not be used after this call.
        ForgetWebFactory(entry.factory.Get());
        return;
    }
    // Without a connection the error is not logged, but the retry below still takes place.
    if (Core::InternetChecker::IsConnectionAvailable())
        Core::Debug::LogErrorFormat("Download error: uri={0}, bundle id={1}", FilePathOf(entry.item), bundleId);
    // Copies keep the factory and the loader alive if the new request fails at once and the nested
    // call erases the entry.
    auto factory = entry.factory;
    auto loader = entry.loader;
    factory->HandleOnBundleError(IAssetFactory::Handler(this, [this, bundleId] { OnWebFactoryFailed(bundleId); }));
    if (auto web = Core::SharedCast<WebAssetBundleLoader>(loader)) web->ProcessRequest(true);
}

void AssetsController::ForgetWebFactory(const AssetFactory* factory) {
    auto id = _bundleLibItemsByFactory.find(factory);
    if (id == _bundleLibItemsByFactory.end()) return;
    // The web entry goes first because its id is read from the reverse entry. This may release the
    // last reference to the factory, so the pointer is not used again afterwards.
    _webFactoriesByBundleLibItem.erase(id->second);
    _bundleLibItemsByFactory.erase(id);
}

// Removes the factory from its maps before disposing it, so a lookup made during Dispose no longer
// finds it. A null factory, one of another class or one that is in neither map is left alone.
void AssetsController::DestroyAssetFactory(const Core::Shared<IAssetFactory>& factory, bool unloadAll) {
    auto* concrete = dynamic_cast<AssetFactory*>(factory.Get());
    if (!concrete) return;
    // Keeps the factory alive between the removal of its map entries and the Dispose call.
    Core::Shared<AssetFactory> held;
    if (auto web = _bundleLibItemsByFactory.find(concrete); web != _bundleLibItemsByFactory.end()) {
        held = _webFactoriesByBundleLibItem[web->second].factory;
        ForgetWebFactory(concrete);
    } else if (auto local = _localBundleNamesByFactory.find(concrete); local != _localBundleNamesByFactory.end()) {
        held = _localFactoriesByBundleName[local->second];
        // The path is read from the reverse entry, so that entry has to be erased second.
        _localFactoriesByBundleName.erase(local->second);
        _localBundleNamesByFactory.erase(local);
    } else {
        return;
    }
    if (held && !held->IsDisposed()) held->Dispose(unloadAll);
}

void AssetsController::DestroyLocalAssetFactory(const std::string& bundleFilePath, bool unloadAll) {
    auto found = _localFactoriesByBundleName.find(bundleFilePath);
    if (found != _localFactoriesByBundleName.end()) DestroyAssetFactory(found->second, unloadAll);
}

void AssetsController::DestroyWebAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem, bool unloadAll) {
    if (!bundleLibItem) return;
    auto found = _webFactoriesByBundleLibItem.find(bundleLibItem->id);
    if (found != _webFactoriesByBundleLibItem.end()) DestroyAssetFactory(found->second.factory, unloadAll);
}

// Moves the factories into local maps before disposing them, so code that calls back into the
// controller finds empty registries and cannot change the maps being walked. Waiting atlas
// requests are dropped with the atlas entries, while the tracking flag stays set, so new requests
// work afterwards.
void AssetsController::CleanUp() {
    auto web = std::move(_webFactoriesByBundleLibItem);
    auto local = std::move(_localFactoriesByBundleName);
    // A moved-from map is valid but its content is unspecified, hence the explicit clear.
    _webFactoriesByBundleLibItem.clear();
    _bundleLibItemsByFactory.clear();
    _localFactoriesByBundleName.clear();
    _localBundleNamesByFactory.clear();
    for (auto& [id, entry] : web)
        if (!entry.factory->IsDisposed()) entry.factory->Dispose(true);
    for (auto& [path, factory] : local)
        if (!factory->IsDisposed()) factory->Dispose(true);
    // The disposed factories unloaded their bundles and with them the atlases registered here;
    // an atlas that another open bundle shares keeps its textures.
    _spriteAtlasInfosByName.clear();
}

void AssetsController::StartSpriteAtlasTracking() { _spriteAtlasTracking = true; }

// Creates an empty entry for an unknown name, which lets a request wait for its atlas or an atlas
// wait for its request.
AssetsController::SpriteAtlasInfo& AssetsController::AtlasEntry(const std::string& name) {
    return _spriteAtlasInfosByName[name];
}

void AssetsController::RequestSpriteAtlas(const std::string& atlasName, AtlasCallback callback) {
    if (!_spriteAtlasTracking) {
        QZ_LOG_WARNING("sprite atlas '" + atlasName + "' requested before the atlas tracking started");
        return;
    }
    auto& entry = AtlasEntry(atlasName);
    // Each name has one callback, so a later request replaces the earlier one.
    entry.requestCallback = std::move(callback);
    if (entry.atlas) {
        // The callback may request the same atlas again or trigger CleanUp, which would replace or
        // destroy the entry's members while they are in use; the copies prevent that.
        auto request = entry.requestCallback;
        auto atlas = entry.atlas;
        request(atlas);
    }
}

// Stores the newest atlas of that name and leaves the callback registered. If "ui" is requested
// first, its entry has no atlas; loading "ui" then fills it and runs the callback, and a second
// load runs it again.
void AssetsController::OnSpriteAtlasLoaded(const Core::Shared<Stage::Atlas>& atlas) {
    if (!atlas) return;
    auto& entry = AtlasEntry(atlas->Name());
    entry.atlas = atlas;
    if (entry.requestCallback) {
        auto request = entry.requestCallback;
        request(atlas);
    }
}

Core::Shared<Stage::Sprite> AssetsController::GetSpriteFromAtlasByName(const std::string& atlasName,
                                                                       const std::string& spriteName) {
    // Uses find rather than AtlasEntry so that asking for an unknown atlas does not add an entry.
    auto found = _spriteAtlasInfosByName.find(atlasName);
    if (found == _spriteAtlasInfosByName.end() || !found->second.atlas) return {};
    for (const auto& sprite : found->second.atlas->Sprites())
        if (sprite->Name() == spriteName) return sprite;
    return {};
}

bool AssetsController::CheckBundleIsInCache(const Core::Shared<BundleLibItem>& bundleLibItem) {
    return BundleIsCached(bundleLibItem);
}

bool AssetsController::BundleIsCached(const Core::Shared<BundleLibItem>& bundleLibItem) {
    if (!bundleLibItem) return false;
    if (FilePathOf(bundleLibItem).empty()) {
        Core::Debug::LogErrorFormat("Не задан файл в бандле id{0}", bundleLibItem->id);
        return false;
    }
    // The cache is searched by file name without folder or extension, so records whose paths
    // differ only in the folder share one cached bundle.
    auto name = GetFileNameFromUrl(FilePathOf(bundleLibItem));
    if (!BundleNames::IsSafe(name)) return false;
    return !BundlePlatform::Current().CachedVersions(name).empty();
}

void AssetsController::DeleteBundleFromCache(const Core::Shared<BundleLibItem>& bundleLibItem) {
    if (!bundleLibItem || FilePathOf(bundleLibItem).empty()) return;
    auto name = GetFileNameFromUrl(FilePathOf(bundleLibItem));
    // A name from the server that is not plain ("", ".", "..") would name another folder.
    if (BundleNames::IsSafe(name) && BundlePlatform::Current().ClearCachedVersions(name))
        QZ_LOG("DeleteFromCache. Asset: " + name);
    else
        QZ_LOG_WARNING("DeleteFromCache error. Asset: " + name);
}

void AssetsController::DeleteBundlesFromCache(const std::vector<Core::Shared<BundleLibItem>>& bundleLibItems) {
    for (const auto& item : bundleLibItems) DeleteBundleFromCache(item);
}

// Works on the cache folder directly and compares folder names with the kept records' file names.
// Null records in keep are skipped, and an empty list marks every subfolder for deletion. Loose
// files stay.
void AssetsController::DeleteBundlesFromCacheManuallyWithExceptions(
    const std::vector<Core::Shared<BundleLibItem>>& keep) {
    fs::path folder = BundlePlatform::Current().CacheFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return;
    // Folders are collected first and deleted later, because changing a directory while iterating
    // over it leaves the rest of the iteration unspecified.
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_directory(error)) continue;
        auto name = entry.path().filename().string();
        bool kept = false;
        for (const auto& item : keep)
            if (item && item->GetFileNameFromUrl() == name) kept = true;
        if (!kept) doomed.push_back(entry.path());
    }
    for (const auto& path : doomed) {
        QZ_LOG("Мануальное удаление бандла: " + path.string());
        // The try block covers one folder at a time, so a folder that cannot be removed does not
        // stop the others.
        try {
            fs::remove_all(path);
        } catch (const std::exception& failure) {
            QZ_LOG_WARNING("ManualDeleteFromCache error. " + TypeNameOf(failure) + ": " + failure.what());
        }
    }
}

// BundleIsCached and DeleteBundleFromCache both take their cache name from here, so a change to
// the rule affects both.
std::string AssetsController::GetFileNameFromUrl(const std::string& path) {
    return BundleNames::FileNameWithoutExtension(path);
}

}  // namespace Quorlin::Game
