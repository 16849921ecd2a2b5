#pragma once

#include <string>

#include "net/assets/loading/AssetBundleLoader.h"

namespace Quorlin::Game {

class BundleLibItem;

/// Loads one bundle record from the static content host through the bundle cache. The same
/// loader may be processed again after a failure; each completion sets its state anew.
class WebAssetBundleLoader : public AssetBundleLoader {
public:
    explicit WebAssetBundleLoader(Core::Shared<BundleLibItem> bundleLibItem);

    /// With content the bundle is opened; without, it is only brought into the cache.
    void ProcessRequest(bool needGetContent);
    /// The record's file path as a full address of the static content host; throws
    /// "bundleLibItem is null" for no record.
    static std::string GetAssetBundleUrl(const Core::Shared<BundleLibItem>& bundleLibItem);

    std::string GetBundleName() const override;
    void Dispose() override;
    const Core::Shared<BundleLibItem>& Item() const { return _bundleLibItem; }

private:
    void OnStarted(Core::Shared<BundleWebRequest> request);
    void OnLoaded(Core::Shared<Stage::Bundle> bundle, const std::string& error);
    void OnDownloaded(bool success, const std::string& error);

    Core::Shared<BundleLibItem> _bundleLibItem;
    std::string _title;
    std::string _path;
};

}  // namespace Quorlin::Game
