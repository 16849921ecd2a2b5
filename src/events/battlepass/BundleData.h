#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BundleLibItem;
class IAssetFactory;

/// The keys under which a timed event keeps the records of its bundles.
enum class EBundleName : std::int32_t { UI = 0, Art = 1 };

/// One bundle of a timed event, loaded by the event's controller itself: the record, the factory
/// and whether it is loading or ready.
class BundleData : public Core::Object {
public:
    explicit BundleData(Core::Shared<Game::BundleLibItem> bundleLibItem);

    const Core::Shared<Game::BundleLibItem>& BundleLibItem() const { return _bundleLibItem; }

    const Core::Shared<IAssetFactory>& BundleFactory() const { return _bundleFactory; }
    void SetBundleFactory(Core::Shared<IAssetFactory> factory) { _bundleFactory = std::move(factory); }
    bool BundleLoading() const { return _bundleLoading; }
    void SetBundleLoading(bool loading) { _bundleLoading = loading; }
    bool BundleReady() const { return _bundleReady; }
    void SetBundleReady(bool ready) { _bundleReady = ready; }

    /// Raised by OnBundlePreloaded.
    Core::Event<> OnBundlePreloadDone;

    /// Not loading, ready, then raises OnBundlePreloadDone.
    void OnBundlePreloaded();
    /// Forgets every OnBundlePreloadDone handler and stops loading; readiness and factory stay.
    void Clear();

private:
    Core::Shared<Game::BundleLibItem> _bundleLibItem;
    Core::Shared<IAssetFactory> _bundleFactory;
    bool _bundleLoading = false;
    bool _bundleReady = false;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EBundleName, UI, Art);
