#pragma once

#include <string>

#include "net/assets/loading/AssetBundleLoader.h"

namespace Quorlin::Game {

/// Opens a bundle from "BundlesTemp/" beside the application's data folder (a developer's
/// loader). Whatever the open gives, bundle or none, counts as complete.
class LocalTempAssetBundleLoader : public AssetBundleLoader {
public:
    static Core::Shared<LocalTempAssetBundleLoader> Create(const std::string& title);
    explicit LocalTempAssetBundleLoader(const std::string& title);

    /// The data folder's path without its last 6 characters, "BundlesTemp/" and the title.
    static std::string GetTempPath(const std::string& dataFolder, const std::string& title);

    std::string GetBundleName() const override { return _localName; }
    void Dispose() override;

private:
    void Open();
    void OnOpened(Core::Shared<Stage::Bundle> bundle, const std::string& error);

    std::string _title;
    std::string _localName;
    bool _opening = false;
};

}  // namespace Quorlin::Game
