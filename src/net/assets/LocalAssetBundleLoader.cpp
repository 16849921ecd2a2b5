/*
 * Opens a bundle that ships with the app and ends as a loader with either that bundle or an error.
 * Create derives the file name and folder path from the bundle's path and starts the opening at
 * once. The platform layer answers through OnOpened, which takes the first answer only. _opening
 * and _disposed decide there whether the bundle is delivered, released or ignored.
 */
#include "net/assets/LocalAssetBundleLoader.h"

#include <vector>

#include "framework/Debug.h"
#include "net/assets/BundlePlatform.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Game {
namespace {

constexpr const char* kShippedPrefix = "bundles_";

// Empty pieces are kept so that joining the parts again restores the text: "a--b" gives "a", ""
// and "b". Even an empty text gives one part.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

// Flattens the folders and cuts the last dash-separated part: "ui/shop-main-3f2a" becomes
// "ui_shop-main-3f2a", loses "3f2a", and ends as "bundles_ui_shop-main".
std::string LocalAssetBundleLoader::GetLocalName(const std::string& bundleFilePath) {
    std::string flat = bundleFilePath;
    for (auto& c : flat)
        if (c == '/') c = '_';
    auto parts = SplitKeepingEmpty(flat, '-');
    // A name without a dash has a single part and keeps it; removing it would leave the bare
    // prefix.
    if (parts.size() >= 2) parts.pop_back();
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += '-';
        joined += parts[i];
    }
    return kShippedPrefix + joined;
}

Core::Shared<LocalAssetBundleLoader> LocalAssetBundleLoader::Create(const std::string& bundleFilePath) {
    auto loader = Core::MakeShared<LocalAssetBundleLoader>(bundleFilePath);
    loader->Open();
    return loader;
}

// _fullPath is built from _localName, so _localName must stay declared before it in the class.
LocalAssetBundleLoader::LocalAssetBundleLoader(const std::string& bundleFilePath)
    : _localName(GetLocalName(bundleFilePath)),
      _fullPath(BundlePlatform::Current().ShippedFolder() + "/" + _localName) {}

void LocalAssetBundleLoader::Open() {
    // Set before the call, so that an answer given while OpenShippedBundle is still running is
    // accepted.
    _opening = true;
    BundlePlatform::Current().OpenShippedBundle(_fullPath, _localName,
                                                BundlePlatform::Opened(this, &LocalAssetBundleLoader::OnOpened));
}

void LocalAssetBundleLoader::OnOpened(Core::Shared<Stage::Bundle> bundle, const std::string& error) {
    if (!_opening) return;
    _opening = false;
    // After disposal the bundle has no taker, so it is released here and neither outcome is
    // reported.
    if (_disposed) {
        if (bundle) bundle->ReleaseCached(false);
        return;
    }
    if (bundle) {
        SetComplete(std::move(bundle));
        return;
    }
    // A shipped bundle that does not open takes the error path, so that whoever waits is told.
    auto message = "Failed to load bundle: " + _fullPath +
                   ".\nTry use 'Bundles Updater' util for local bundles updating. " + error;
    Core::Debug::LogError(message);
    SetError(message);
}

void LocalAssetBundleLoader::Dispose() {
    AssetBundleLoader::Dispose();
    // _opening is left alone, so a late answer still gets as far as the release in OnOpened.
    _disposed = true;
}

}  // namespace Quorlin::Game
