/*
 * Opens a bundle from the temporary folder through the same platform call as shipped bundles.
 * Create starts the open, and OnOpened turns its answer into completion.
 */
#include "net/assets/loading/LocalTempAssetBundleLoader.h"

#include "device/DataFolder.h"
#include "net/assets/platform/BundlePlatform.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Game {
namespace {

constexpr std::size_t kDataFolderSuffixLength = 6;
constexpr const char* kTempFolder = "BundlesTemp/";

}  // namespace

std::string LocalTempAssetBundleLoader::GetTempPath(const std::string& dataFolder, const std::string& title) {
    // With "/work/abcdef" and "ui/main", 12 - 6 = 6 characters are kept, giving
    // "/work/BundlesTemp/ui/main". A path of 6 characters or fewer keeps nothing, which also stops
    // the unsigned subtraction from wrapping.
    auto keep = dataFolder.size() > kDataFolderSuffixLength ? dataFolder.size() - kDataFolderSuffixLength : 0;
    return dataFolder.substr(0, keep) + kTempFolder + title;
}

Core::Shared<LocalTempAssetBundleLoader> LocalTempAssetBundleLoader::Create(const std::string& title) {
    auto loader = Core::MakeShared<LocalTempAssetBundleLoader>(title);
    loader->Open();
    return loader;
}

LocalTempAssetBundleLoader::LocalTempAssetBundleLoader(const std::string& title) : _title(title) {
    _localName = title;
    // "ui/main" becomes "ui_main" as the bundle name, while _title keeps its slashes for the path.
    for (auto& c : _localName)
        if (c == '/') c = '_';
}

void LocalTempAssetBundleLoader::Open() {
    _opening = true;
    BundlePlatform::Current().OpenShippedBundle(GetTempPath(Device::DataFolder::Path(), _title), _localName,
                                                BundlePlatform::Opened(this, &LocalTempAssetBundleLoader::OnOpened));
}

void LocalTempAssetBundleLoader::OnOpened(Core::Shared<Stage::Bundle> bundle, const std::string& /*error*/) {
    if (!_opening) return;
    _opening = false;
    // The bundle may be empty here, so completion handlers have to check it; the error text is not
    // passed on.
    SetComplete(std::move(bundle));
}

void LocalTempAssetBundleLoader::Dispose() {
    AssetBundleLoader::Dispose();
    // Makes OnOpened ignore a late answer, so a disposed loader does not turn complete again.
    _opening = false;
}

}  // namespace Quorlin::Game
