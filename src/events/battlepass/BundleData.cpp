/*
 * Marks the bundle ready before raising the done event, so handlers that read the flags already
 * see the final state.
 */
#include "events/battlepass/BundleData.h"

namespace Quorlin::Game {

BundleData::BundleData(Core::Shared<Game::BundleLibItem> bundleLibItem) : _bundleLibItem(std::move(bundleLibItem)) {}

void BundleData::OnBundlePreloaded() {
    _bundleLoading = false;
    _bundleReady = true;
    OnBundlePreloadDone.Raise();
}

void BundleData::Clear() {
    OnBundlePreloadDone.Clear();
    _bundleLoading = false;
}

}  // namespace Quorlin::Game
