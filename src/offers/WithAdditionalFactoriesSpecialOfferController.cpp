/*
 * Holds an offer back until extra bundles are loaded besides its main one. Once the main factory
 * is preloaded, the subclass hook lists the bundles from the drop, each gets its own factory
 * request, and the handler that completes the count passes the main factory to the caller. The
 * entry flags carry the state between these steps and also decide IsReadyToShow. A new activation
 * drops the list and moves the generation on, which cuts off handlers of earlier requests.
 */
#include "offers/WithAdditionalFactoriesSpecialOfferController.h"

#include <algorithm>

#include "framework/Debug.h"
#include "library/core/BundleLibItem.h"
#include "library/records/shop/BankLibItem.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"

namespace Quorlin::Game {

using FactoryDone = Core::Callback<void(Core::Shared<IAssetFactory>)>;

bool WithAdditionalFactoriesSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) {
    return BaseSpecialOfferController::IsReadyToShow(timeStamp) && IsAdditionalAssetFactoriesReady();
}

bool WithAdditionalFactoriesSpecialOfferController::IsAdditionalAssetFactoriesReady() const {
    // all_of is true for an empty list, so without this test an offer whose bundles are not listed
    // yet would count as ready.
    if (_additionalFactories.empty()) return false;
    return std::all_of(_additionalFactories.begin(), _additionalFactories.end(), [](const AdditionalFactoryParams& p) {
        return p.factory && p.factoryGot && p.factory->BundleIsReady();
    });
}

void WithAdditionalFactoriesSpecialOfferController::ActivatePrepared(std::int32_t timeStamp) {
    _additionalFactories.clear();
    ++_additionalGeneration;
    BaseSpecialOfferController::ActivatePrepared(timeStamp);
}

std::int32_t WithAdditionalFactoriesSpecialOfferController::MainBankId() const {
    return CurrentMainBankItem() ? CurrentMainBankItem()->id : 0;
}

void WithAdditionalFactoriesSpecialOfferController::AddAdditionalFactory(Core::Shared<BundleLibItem> bundle) {
    AdditionalFactoryParams params;
    params.bundle = std::move(bundle);
    _additionalFactories.push_back(std::move(params));
}

void WithAdditionalFactoriesSpecialOfferController::StartCurrentBundlePreloading(FactoryDone onDone) {
    BaseSpecialOfferController::StartCurrentBundlePreloading(
        FactoryDone(this, [this, onDone](Core::Shared<IAssetFactory>) {
            // The extra bundles wait for the main one: until it is preloaded nothing more is
            // requested and onDone is not called.
            if (MainFactoryPreloaded()) TryGetAdditionalAssetFactories(onDone);
        }));
}

void WithAdditionalFactoriesSpecialOfferController::TryGetAdditionalAssetFactories(FactoryDone onDone) {
    const auto any = [this](bool AdditionalFactoryParams::*flag) {
        return std::any_of(_additionalFactories.begin(), _additionalFactories.end(),
                           [flag](const AdditionalFactoryParams& p) { return p.*flag; });
    };
    if (!_additionalFactories.empty() && std::all_of(_additionalFactories.begin(), _additionalFactories.end(),
                                                     [](const AdditionalFactoryParams& p) { return p.factoryGot; }))
        return;
    const auto& item = CurrentMainBankItem();
    if (!item || !AdditionallyCheck()) return;
    // One run at a time: a second call while an entry is being fetched would register its handlers
    // twice.
    if (any(&AdditionalFactoryParams::factoryGetInProcess)) return;
    if (item->drop.empty()) {
        Core::Debug::LogErrorFormat("Drop for bank item {0} is null", item->id);
        return;
    }
    // Set before the hook runs, because TryAddAdditionalFactories lists its bundles from
    // _dropData.
    _dropData = Drops(item->drop);
    if (_additionalFactoriesHasErrors) return;
    // A list left from an earlier attempt is used again, so its bundles are not added twice. A
    // failed listing sets the error flag, and later calls then stop at the check above.
    if (!_additionalFactories.empty() || TryAddAdditionalFactories())
        GetAdditionalAssetFactories(std::move(onDone));
    else
        _additionalFactoriesHasErrors = true;
}

void WithAdditionalFactoriesSpecialOfferController::GetAdditionalAssetFactories(FactoryDone onDone) {
    for (auto& params : _additionalFactories) params.factoryGetInProcess = true;
    _additionalSuccessCount = 0;
    auto assets = AssetsController::Instance();
    for (std::size_t i = 0; i < _additionalFactories.size(); ++i) {
        auto& params = _additionalFactories[i];
        params.factory =
            assets && params.bundle ? assets->GetAssetFactory(params.bundle, false) : Core::Shared<IAssetFactory>();
        if (!params.factory) {
            // Later entries stay in process: this run fetches no more.
            params.factoryGetInProcess = false;
            return;
        }
        // An activation may empty the list before a handler runs: a handler of an older list
        // does nothing.
        const auto entry = [this, i, generation = _additionalGeneration]() -> AdditionalFactoryParams* {
            // The entry is found again by index at each call, as a pointer kept from the loop
            // would dangle once the vector is cleared or grows.
            if (generation != _additionalGeneration || i >= _additionalFactories.size()) return nullptr;
            return &_additionalFactories[i];
        };
        params.factory->HandleOnBundleReady(IAssetFactory::Handler(this, [this, entry, onDone] {
            auto* p = entry();
            // A repeated ready call for the same entry must not raise the success count again.
            if (!p || p->factoryGot) return;
            p->factoryGetInProcess = false;
            p->factoryGot = true;
            // In a run over three fresh entries the first two handlers bring the count to 1 and 2,
            // and the third makes it 3 and calls onDone.
            if (++_additionalSuccessCount == _additionalFactories.size() && onDone) onDone(Factory());
        }));
        params.factory->HandleOnBundleError(IAssetFactory::Handler(this, [entry] {
            // factoryGot stays false, so the offer is still not ready, but the entry no longer
            // blocks a new attempt.
            if (auto* p = entry()) p->factoryGetInProcess = false;
        }));
    }
}

}  // namespace Quorlin::Game
