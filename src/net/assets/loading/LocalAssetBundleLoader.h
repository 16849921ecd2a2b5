#pragma once

#include <string>

#include "net/assets/loading/AssetBundleLoader.h"

namespace Quorlin::Game {

/// Opens a bundle shipped with the app: "bundles_" + a name derived from the record's file path,
/// in the read-only folder of shipped files. Create with Create: the open starts at once.
class LocalAssetBundleLoader : public AssetBundleLoader {
public:
    static Core::Shared<LocalAssetBundleLoader> Create(const std::string& bundleFilePath);
    explicit LocalAssetBundleLoader(const std::string& bundleFilePath);

    /// "android/main-ui-ab12" gives "bundles_android_main-ui"; a path without "-" keeps all of it.
    static std::string GetLocalName(const std::string& bundleFilePath);

    std::string GetBundleName() const override { return _localName; }
    void Dispose() override;
    const std::string& FullPath() const { return _fullPath; }

private:
    void Open();
    void OnOpened(Core::Shared<Stage::Bundle> bundle, const std::string& error);

    std::string _localName;
    std::string _fullPath;
    bool _opening = false;
    bool _disposed = false;
};

}  // namespace Quorlin::Game
