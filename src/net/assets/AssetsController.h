#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "net/assets/loading/AssetBundleLoader.h"

namespace Quorlin::Core {
class Process;
}
namespace Quorlin::Stage {
class Atlas;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AssetFactory;
class BundleLibItem;
class IAssetFactory;

/// The registry of asset factories: where a bundle comes from (shipped or the web through the
/// bundle cache), one factory per bundle until it is destroyed, one retry of a failed web load,
/// the registry of sprite atlases asked for by name, and the bundle-cache queries.
class AssetsController : public Core::Object {
public:
    using AtlasCallback = Core::Callback<void(Core::Shared<Stage::Atlas> atlas)>;

    struct SpriteAtlasInfo {
        Core::Shared<Stage::Atlas> atlas;
        AtlasCallback requestCallback;
    };

    /// Makes a controller and makes it the Instance.
    static Core::Shared<AssetsController> Create();
    AssetsController();
    ~AssetsController() override;
    /// The live controller, or empty.
    static Core::Ref<AssetsController> Instance();

    /// Starts the atlas tracking, then the subclass's own set-up.
    Core::Shared<Core::Process> CreateInitProcess();

    /// The entry point of every feature; throws "bundleLibItem is null" for no record.
    Core::Shared<IAssetFactory> GetAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem, bool logs = false);
    Core::Shared<IAssetFactory> TryGetFactoryInCache(const Core::Shared<BundleLibItem>& bundleLibItem);
    /// Starts the atlases of a bundle shipped with the game loading ahead of the load that needs them,
    /// which then finds its factory loading or loaded; nothing for no record or a bundle still to
    /// download (a download and its retries are left to the load that needs it).
    void PreloadShippedAtlasesAhead(const Core::Shared<BundleLibItem>& bundleLibItem);
    Core::Shared<IAssetFactory> GetLocalAssetFactory(const std::string& bundleFilePath, bool logs = false);
    Core::Shared<IAssetFactory> GetWebAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem, bool logs = false,
                                                   AssetBundleLoader::StartHandler onStart = {});

    void DestroyAssetFactory(const Core::Shared<IAssetFactory>& factory, bool unloadAll);
    void DestroyLocalAssetFactory(const std::string& bundleFilePath, bool unloadAll);
    void DestroyWebAssetFactory(const Core::Shared<BundleLibItem>& bundleLibItem, bool unloadAll);
    /// Disposes every factory with its loaded objects and forgets every atlas.
    void CleanUp();

    /// The late-binding atlas request: the callback gets the atlas now when it is known, and
    /// whenever an atlas of that name loads later.
    void RequestSpriteAtlas(const std::string& atlasName, AtlasCallback callback);
    /// Called by factories for every atlas their preload brings.
    void OnSpriteAtlasLoaded(const Core::Shared<Stage::Atlas>& atlas);
    Core::Shared<Stage::Sprite> GetSpriteFromAtlasByName(const std::string& atlasName, const std::string& spriteName);
    bool IsSpriteAtlasTracking() const { return _spriteAtlasTracking; }

    /// Any cached version counts (versions are not compared).
    bool CheckBundleIsInCache(const Core::Shared<BundleLibItem>& bundleLibItem);
    /// The same test, also when no controller exists yet.
    static bool BundleIsCached(const Core::Shared<BundleLibItem>& bundleLibItem);
    void DeleteBundleFromCache(const Core::Shared<BundleLibItem>& bundleLibItem);
    void DeleteBundlesFromCache(const std::vector<Core::Shared<BundleLibItem>>& bundleLibItems);
    /// Deletes every cache folder that belongs to none of the kept records.
    void DeleteBundlesFromCacheManuallyWithExceptions(const std::vector<Core::Shared<BundleLibItem>>& keep);

    /// "android/main-ui-ab12.bundle" gives "main-ui-ab12".
    static std::string GetFileNameFromUrl(const std::string& path);

    /// How many factories the controller holds (web, shipped).
    std::size_t WebFactoryCount() const { return _webFactoriesByBundleLibItem.size(); }
    std::size_t LocalFactoryCount() const { return _localFactoriesByBundleName.size(); }

protected:
    virtual Core::Shared<Core::Process> PerformCreateInitProcess();
    static void SetInstance(Core::Ref<AssetsController> instance) { _instance = std::move(instance); }

private:
    void StartSpriteAtlasTracking();
    void OnWebFactoryFailed(std::int32_t bundleId);
    void ForgetWebFactory(const AssetFactory* factory);
    SpriteAtlasInfo& AtlasEntry(const std::string& name);

    /// The retry state of one web factory.
    struct WebEntry {
        Core::Shared<AssetFactory> factory;
        Core::Shared<BundleLibItem> item;
        Core::Shared<AssetBundleLoader> loader;
        int attempts = 0;
    };

    static inline Core::Ref<AssetsController> _instance;
    std::map<std::string, SpriteAtlasInfo> _spriteAtlasInfosByName;
    std::map<std::int32_t, WebEntry> _webFactoriesByBundleLibItem;
    std::map<const AssetFactory*, std::int32_t> _bundleLibItemsByFactory;
    std::map<std::string, Core::Shared<AssetFactory>> _localFactoriesByBundleName;
    std::map<const AssetFactory*, std::string> _localBundleNamesByFactory;
    bool _spriteAtlasTracking = false;
};

}  // namespace Quorlin::Game
