#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "net/assets/factories/IAssetFactory.h"

namespace Quorlin::Stage {
class Bundle;
}

namespace Quorlin::Game {

class AssetBundleLoader;
class BundleWebRequest;

/// Owns one opened bundle and hands out its assets by name. It follows its loader's start,
/// completion and failure; the ready and error lists are called once and cleared. Create with
/// Create: the loader is subscribed once construction is over.
class AssetFactory : public Core::Object, public IAssetFactory {
public:
    static constexpr bool INFO_LOGS_ENABLED = false;
    using StartHandler = Core::Callback<void(Core::Shared<BundleWebRequest> request)>;

    static Core::Shared<AssetFactory> Create(Core::Shared<AssetBundleLoader> loader);
    explicit AssetFactory(Core::Shared<AssetBundleLoader> loader);
    ~AssetFactory() override;

    const std::string& Name() const override { return _name; }
    bool BundleIsLoading() const override { return _bundleIsLoading; }
    bool BundleIsReady() const override { return _bundleIsReady; }
    bool BundleIsError() const override { return _bundleIsError; }
    bool AssetsPreloaded() const override { return _allAssetsPreloaded || _allAtlasesPreloaded; }
    bool IsDisposed() const { return _disposed; }

    void HandleOnBundleReady(Handler callback) override;
    void HandleOnBundleError(Handler callback) override;
    /// Runs at once while the bundle is loading, else when its download starts.
    void HandleOnStartDownloading(StartHandler callback);
    void PreloadAllAssets(Handler onDone) override;
    void PreloadAllAtlases(Handler onDone) override;

    Core::Shared<Core::Object> GetAsset(AssetKind kind, const std::string& name, bool nullResultAllowed) override;
    std::vector<Core::Shared<Stage::Sprite>> GetMultiSprites(const std::string& name, bool nullResultAllowed) override;
    void GetAssetAsync(AssetKind kind, const std::string& name, AssetDone callback, bool nullResultAllowed) override;
    Core::Ref<Stage::Node> InstantiateObject(const std::string& name, Core::Ref<Stage::Node> parent,
                                             bool nullResultAllowed) override;
    void InstantiateObjectAsync(const std::string& name, Instantiated callback, Core::Ref<Stage::Node> parent,
                                bool nullResultAllowed) override;
    using IAssetFactory::InstantiateObject;

    /// Ends the factory; with `unloadAll` the objects made from the bundle are freed too.
    void Dispose(bool unloadAll);

    /// The opened bundle, while the factory holds it.
    const Core::Shared<Stage::Bundle>& OpenedBundle() const { return _bundle; }

private:
    void Subscribe();
    void OnLoaderStart(Core::Shared<BundleWebRequest> request);
    void OnLoaderComplete(Core::Shared<Stage::Bundle> bundle);
    void OnLoaderError(const std::string& error);
    /// The whole-bundle preload behind PreloadAllAssets and PreloadAllAtlases.
    void PreloadWhole(bool atlasesOnly, Handler onDone);
    void StartWholeLoad(bool atlasesOnly);
    void OnWholeLoadDone(bool atlasesOnly, std::uint64_t requestId);
    void ThrowIfDisposed() const;
    [[noreturn]] void Fail(const std::string& message) const;
    Core::Shared<Core::Object> LoadNamed(AssetKind kind, const std::string& name, const std::string& objectName);
    void FinishAsync(AssetKind kind, const std::string& name, Core::Shared<Core::Object> asset,
                     const AssetDone& callback, bool nullResultAllowed);

    std::string _name;
    bool _bundleIsLoading = false;
    bool _bundleIsReady = false;
    bool _bundleIsError = false;
    Core::Shared<AssetBundleLoader> _loader;
    Core::Shared<Stage::Bundle> _bundle;
    Core::Shared<BundleWebRequest> _currentWebRequest;
    std::vector<StartHandler> _startHandlers;
    std::vector<Handler> _readyHandlers;
    std::vector<Handler> _errorHandlers;
    bool _tellingError = false;
    bool _asyncInstantiationUsed = false;
    bool _disposed = false;
    bool _allAssetsPreloadingScheduled = false;
    bool _allAtlasesPreloadingScheduled = false;
    std::vector<Handler> _allAssetsPreloadedHandlers;
    std::vector<Handler> _allAtlasesPreloadedHandlers;
    bool _allAssetsPreloaded = false;
    bool _allAtlasesPreloaded = false;
    std::uint64_t _loadAllAssetsRequest = 0;  ///< the running whole-bundle load, 0 for none
    std::uint64_t _loadAllAtlasesRequest = 0;
    std::uint64_t _nextRequestId = 1;
};

}  // namespace Quorlin::Game
