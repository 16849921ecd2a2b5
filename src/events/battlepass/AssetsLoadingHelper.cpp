/*
 * Loads a group of bundles through the asset controller and gives one shared yes-or-no answer to
 * the callers waiting on them. LoadAssets queues the caller and starts the factories; their
 * handlers set the state of their bundle, and CheckFinished answers once no bundle is outstanding.
 * One failed bundle makes the whole answer false. The helper moves from Empty through Loading to
 * Ready or Error, Dispose ends it from any of these, and factories are handed out only in Ready.
 */
#include "events/battlepass/AssetsLoadingHelper.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Debug.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"

namespace Quorlin::Game {

AssetLoadingData::AssetLoadingData(Core::Shared<Game::BundleLibItem> bundleLibItem)
    : _bundleLibItem(std::move(bundleLibItem)) {}

void AssetLoadingData::Dispose() {
    _state = AssetLoadingDataState::Disposed;
    _assetFactory.Reset();
    _bundleLibItem.Reset();
}

// Missing records are skipped, so a list of two empty pointers leaves no bundles and LoadAssets
// answers false.
AssetsLoadingHelper::AssetsLoadingHelper(const std::vector<Core::Shared<BundleLibItem>>& bundleLibItems) {
    for (const auto& item : bundleLibItems)
        if (item) _bundles.push_back(Core::MakeShared<AssetLoadingData>(item));
}

void AssetsLoadingHelper::LoadAssets(Core::Callback<void(bool)> onComplete) {
    switch (_state) {
        case AssetManagerState::Empty:
            _pending.push_back(std::move(onComplete));
            _state = AssetManagerState::Loading;
            if (_bundles.empty()) {
                // Nothing would ever report: a feature without bundles cannot be shown.
                Answer(false);
                return;
            }
            // Held: a waiter may drop the helper while it answers.
            for (auto bundles = _bundles; const auto& bundle : bundles) {
                // Dispose can run while a bundle reports, and it empties the records that the
                // copied list still points to, so loading stops once the state has left Loading.
                if (_state != AssetManagerState::Loading) break;
                LoadBundle(bundle);
            }
            return;
        case AssetManagerState::Loading:
            _pending.push_back(std::move(onComplete));
            return;
        case AssetManagerState::Ready:
            onComplete(true);
            return;
        case AssetManagerState::Error:
            onComplete(false);
            return;
        case AssetManagerState::Disposed:
            throw std::logic_error(DisposedMessage);
    }
}

void AssetsLoadingHelper::LoadBundle(const Core::Shared<AssetLoadingData>& bundle) {
    bundle->SetLoading();
    auto assets = AssetsController::Instance();
    auto factory = assets ? assets->GetAssetFactory(bundle->BundleLibItem(), false) : Core::Shared<IAssetFactory>();
    // With no asset controller or no factory the bundle counts as failed, so the waiters still get
    // an answer.
    if (!factory) {
        OnBundleError(bundle);
        return;
    }
    // Stored before the preload starts, so a report that comes at once already finds the factory
    // on its bundle.
    bundle->SetFactory(factory);
    // The factory keeps its handlers, and the bundle keeps the factory: the handlers only watch it.
    const Core::Ref<AssetLoadingData> watched(bundle);
    factory->PreloadAllAssets(IAssetFactory::Handler(this, [this, watched] {
        if (auto alive = watched.Lock()) OnBundleReady(alive);
    }));
    factory->HandleOnBundleError(IAssetFactory::Handler(this, [this, watched] {
        if (auto alive = watched.Lock()) OnBundleError(alive);
    }));
}

void AssetsLoadingHelper::OnBundleReady(const Core::Shared<AssetLoadingData>& bundle) {
    // A late report must not overwrite Disposed with Ready.
    if (bundle->State() == AssetLoadingDataState::Disposed) return;
    bundle->SetReady();
    CheckFinished();
}

void AssetsLoadingHelper::OnBundleError(const Core::Shared<AssetLoadingData>& bundle) {
    if (bundle->State() == AssetLoadingDataState::Disposed) return;
    bundle->SetError();
    CheckFinished();
}

void AssetsLoadingHelper::CheckFinished() {
    // Ready and Error are final: a late report of a bundle changes nothing.
    if (_state != AssetManagerState::Loading) return;
    const auto reported = [](const auto& bundle) {
        return bundle->State() == AssetLoadingDataState::Ready || bundle->State() == AssetLoadingDataState::Error;
    };
    // A bundle not yet started is still Empty and holds the answer back. With two bundles, if the
    // first fails at once the states are Error and Empty and nothing is answered; when the second
    // turns Ready, the waiters get false.
    if (!std::ranges::all_of(_bundles, reported)) return;
    const bool failed = std::ranges::any_of(
        _bundles, [](const auto& bundle) { return bundle->State() == AssetLoadingDataState::Error; });
    Answer(!failed);
}

void AssetsLoadingHelper::Answer(bool success) {
    // The final state is set before the waiters run, so one that calls LoadAssets or
    // GetBundleFactory from its callback sees the result.
    _state = success ? AssetManagerState::Ready : AssetManagerState::Error;
    // The list is moved out first because a waiter may call Dispose, which clears _pending during
    // the loop.
    auto waiters = std::move(_pending);
    _pending.clear();
    for (const auto& waiter : waiters) waiter(success);
}

Core::Shared<IAssetFactory> AssetsLoadingHelper::GetBundleFactory(
    const Core::Shared<BundleLibItem>& bundleLibItem) const {
    // After an Error even the bundles that did load give no factory.
    if (_state != AssetManagerState::Ready) return {};
    for (const auto& bundle : _bundles)
        if (bundle->BundleLibItem() == bundleLibItem) return bundle->AssetFactory();
    return {};
}

void AssetsLoadingHelper::Dispose() {
    if (_state == AssetManagerState::Disposed) {
        Core::Debug::LogError(DisposedMessage);
        return;
    }
    _state = AssetManagerState::Disposed;
    // Callers still waiting are dropped without an answer.
    _pending.clear();
    auto assets = AssetsController::Instance();
    for (const auto& bundle : _bundles) {
        // The factory goes back to the controller before the bundle's Dispose, which resets the
        // pointer needed here.
        if (bundle->AssetFactory() && assets) assets->DestroyAssetFactory(bundle->AssetFactory(), true);
        bundle->Dispose();
    }
    _bundles.clear();
}

}  // namespace Quorlin::Game
