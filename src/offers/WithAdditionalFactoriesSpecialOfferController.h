#pragma once

#include <vector>

#include "library/rewards/Drops.h"
#include "offers/BaseSpecialOfferController.h"

namespace Quorlin::Game {

class BundleLibItem;

/// An offer whose window also needs the art of what it sells (a character skin, a room decor):
/// it is ready to show only once those extra bundles are loaded too.
class WithAdditionalFactoriesSpecialOfferController : public BaseSpecialOfferController {
public:
    /// One extra bundle and the state of its factory.
    struct AdditionalFactoryParams {
        Core::Shared<BundleLibItem> bundle;
        Core::Shared<IAssetFactory> factory;
        bool factoryGetInProcess = false;
        bool factoryGot = false;
    };

    using BaseSpecialOfferController::BaseSpecialOfferController;

    bool IsReadyToShow(std::int32_t timeStamp) override;
    void ActivatePrepared(std::int32_t timeStamp) override;
    bool IsAdditionalAssetFactoriesReady() const;
    const std::vector<AdditionalFactoryParams>& AdditionalFactories() const { return _additionalFactories; }
    bool AdditionalFactoriesHasErrors() const { return _additionalFactoriesHasErrors; }
    /// Adds an extra bundle to wait for.
    void AddAdditionalFactory(Core::Shared<BundleLibItem> bundle);

protected:
    void StartCurrentBundlePreloading(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone) override;
    virtual bool AdditionallyCheck() { return true; }
    /// Lists the extra bundles of `_dropData`; false when they cannot be listed.
    virtual bool TryAddAdditionalFactories() = 0;
    std::int32_t MainBankId() const;

    Drops _dropData;

private:
    void TryGetAdditionalAssetFactories(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone);
    void GetAdditionalAssetFactories(Core::Callback<void(Core::Shared<IAssetFactory>)> onDone);

    std::vector<AdditionalFactoryParams> _additionalFactories;
    bool _additionalFactoriesHasErrors = false;
    std::size_t _additionalSuccessCount = 0;
    /// Grows whenever the list is emptied, so that late handlers of an old list are ignored.
    std::uint32_t _additionalGeneration = 0;
};

}  // namespace Quorlin::Game
