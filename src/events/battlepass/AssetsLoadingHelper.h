#pragma once

#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BundleLibItem;
class IAssetFactory;

enum class AssetManagerState : std::int32_t { Empty = 0, Loading = 1, Ready = 2, Error = 3, Disposed = 4 };
/// The states of one bundle; `Disposed` and `Error` come in the other order than the helper's.
enum class AssetLoadingDataState : std::int32_t { Empty = 0, Loading = 1, Ready = 2, Disposed = 3, Error = 4 };

/// One bundle of a loading helper: its record, the factory the asset service gave and its state.
class AssetLoadingData {
public:
    explicit AssetLoadingData(Core::Shared<Game::BundleLibItem> bundleLibItem);

    const Core::Shared<Game::BundleLibItem>& BundleLibItem() const { return _bundleLibItem; }
    const Core::Shared<IAssetFactory>& AssetFactory() const { return _assetFactory; }
    AssetLoadingDataState State() const { return _state; }

    void SetLoading() { _state = AssetLoadingDataState::Loading; }
    void SetFactory(Core::Shared<IAssetFactory> factory) { _assetFactory = std::move(factory); }
    void SetReady() { _state = AssetLoadingDataState::Ready; }
    void SetError() { _state = AssetLoadingDataState::Error; }
    /// Forgets the factory and the record.
    void Dispose();

private:
    Core::Shared<Game::BundleLibItem> _bundleLibItem;
    Core::Shared<IAssetFactory> _assetFactory;
    AssetLoadingDataState _state = AssetLoadingDataState::Empty;
};

/// Loads a fixed list of bundles of one feature, answers every waiter once when each bundle has
/// loaded or failed, then hands out the factory of each bundle by its record.
class AssetsLoadingHelper : public Core::Object {
public:
    static constexpr const char* DisposedMessage = "AssetsLoadingHelper :: is already disposed";

    /// One bundle per record that is present, in list order.
    explicit AssetsLoadingHelper(const std::vector<Core::Shared<BundleLibItem>>& bundleLibItems);

    /// Starts or joins the loading, or answers at once when it is over. An empty list answers
    /// false at once: a feature with no bundles can never be shown.
    void LoadAssets(Core::Callback<void(bool)> onComplete);
    /// While ready: the factory of the bundle built from that very record; otherwise none.
    Core::Shared<IAssetFactory> GetBundleFactory(const Core::Shared<BundleLibItem>& bundleLibItem) const;
    /// Destroys the factories with the asset service and drops the bundles.
    void Dispose();

    AssetManagerState State() const { return _state; }
    const std::vector<Core::Shared<AssetLoadingData>>& Bundles() const { return _bundles; }

private:
    void LoadBundle(const Core::Shared<AssetLoadingData>& bundle);
    void OnBundleReady(const Core::Shared<AssetLoadingData>& bundle);
    void OnBundleError(const Core::Shared<AssetLoadingData>& bundle);
    void CheckFinished();
    void Answer(bool success);

    AssetManagerState _state = AssetManagerState::Empty;
    std::vector<Core::Shared<AssetLoadingData>> _bundles;
    std::vector<Core::Callback<void(bool)>> _pending;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::AssetManagerState, Empty, Loading, Ready, Error, Disposed);
ENUM_NAMES(Quorlin::Game::AssetLoadingDataState, Empty, Loading, Ready, Disposed, Error);
