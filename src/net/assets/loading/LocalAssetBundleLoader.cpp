/*
 * Opens a shipped bundle through the platform and reports it as complete or failed. Handlers may
 * be added after Create, because the base class keeps the outcome for them. SetStart is not called
 * here, so start handlers do not run for this loader.
 */
#include "net/assets/loading/LocalAssetBundleLoader.h"

#include "framework/Debug.h"
#include "net/assets/platform/BundleNames.h"
#include "net/assets/platform/BundlePlatform.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Game {
std::string LocalAssetBundleLoader::GetLocalName(const std::string& bundleFilePath) {
    return BundleNames::ShippedName(bundleFilePath);
}

Core::Shared<LocalAssetBundleLoader> LocalAssetBundleLoader::Create(const std::string& bundleFilePath) {
    auto loader = Core::MakeShared<LocalAssetBundleLoader>(bundleFilePath);
    loader->Open();
    return loader;
}

// _localName is declared before _fullPath and so is ready for it: "android/main-ui-ab12" gives the
// shipped folder plus "/bundles_android_main-ui".
LocalAssetBundleLoader::LocalAssetBundleLoader(const std::string& bundleFilePath)
    : _localName(GetLocalName(bundleFilePath)),
      _fullPath(BundlePlatform::Current().ShippedFolder() + "/" + _localName) {}

void LocalAssetBundleLoader::Open() {
    // Set before the call, so that an answer given from inside it is accepted.
    _opening = true;
    BundlePlatform::Current().OpenShippedBundle(_fullPath, _localName,
                                                BundlePlatform::Opened(this, &LocalAssetBundleLoader::OnOpened));
}

void LocalAssetBundleLoader::OnOpened(Core::Shared<Stage::Bundle> bundle, const std::string& error) {
    if (!_opening) return;
    _opening = false;
    // The loader was disposed of while opening: the bundle has no taker, so it is released instead
    // of stored.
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
    // _opening is left as it is, so a bundle that arrives late still gets to OnOpened and is
    // released there.
    _disposed = true;
}

}  // namespace Quorlin::Game
