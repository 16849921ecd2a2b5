// The art bundle of an offer's main bank item.

#include "base/Enum.h"
#include "framework/Debug.h"
#include "library/core/BundleLibItem.h"
#include "library/records/shop/BankLibItem.h"
#include "net/assets/AssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/BaseSpecialOfferController.h"

namespace Quorlin::Game {

using FactoryDone = Core::Callback<void(Core::Shared<IAssetFactory>)>;

void BaseSpecialOfferController::InitBundle(FactoryDone onDone) { StartCurrentBundlePreloading(std::move(onDone)); }

void BaseSpecialOfferController::StartCurrentBundlePreloading(FactoryDone onDone) {
    LoadCurrentAssetFactory(std::move(onDone));
}

void BaseSpecialOfferController::LoadCurrentAssetFactory(FactoryDone onDone) {
    // "Got" means that the bundle is ready; its atlases may still be loading, which
    // _mainFactoryPreloaded tells apart.
    if (_mainFactoryGot) {
        if (onDone) onDone(_factory);
        return;
    }
    // A second request while one loads is dropped with its callback.
    if (_mainFactoryGetInProcess) return;
    _mainFactoryGetInProcess = true;
    auto bundle = _currentMainBankItem ? _currentMainBankItem->Bundle() : Core::Shared<BundleLibItem>();
    if (!bundle) {
        // The flag stays set: the offer loads no art and shows nothing until the next start.
        Core::Debug::LogError(std::string("Offer type: ") + std::string(Core::EnumName(_type)) +
                              " - bundle is null! Offer will not show. Bank id: " +
                              std::to_string(_currentMainBankItem ? _currentMainBankItem->id : 0));
        return;
    }
    // The old factory is dropped before the new one is requested, so IsReadyToShow cannot pass on
    // the previous item's art.
    _factory = {};
    auto assets = AssetsController::Instance();
    auto factory = assets ? assets->GetAssetFactory(bundle, true) : Core::Shared<IAssetFactory>();
    if (_isDisposed) return;
    _factory = factory;
    if (!factory) {
        // Unlike a missing bundle, a missing factory frees the flag: the caller gets an empty
        // factory and a later request may try again.
        _mainFactoryGetInProcess = false;
        if (onDone) onDone({});
        return;
    }
    // The factory keeps its handlers: they watch it rather than own it.
    Core::Ref<IAssetFactory> watched = factory;
    factory->HandleOnBundleReady(IAssetFactory::Handler(this, [this, watched, onDone] {
        if (auto ready = watched.Lock()) OnBundleReady(ready, onDone);
    }));
    factory->HandleOnBundleError(IAssetFactory::Handler(this, &BaseSpecialOfferController::OnBundleError));
    // Announces that loading is under way, not that the art is ready; listeners have to ask
    // IsReadyToShow for that.
    NewOfferActivatedEvent.Raise();
}

// Second stage of the load: the bundle is there, and the atlases follow. The callback waits for
// the atlases, and _mainFactoryPreloaded is set just before it runs, so a callback that asks
// IsReadyToShow sees the finished state.
void BaseSpecialOfferController::OnBundleReady(Core::Shared<IAssetFactory> factory, FactoryDone onDone) {
    if (_isDisposed) return;
    _mainFactoryGetInProcess = false;
    _mainFactoryGot = true;
    Core::Ref<IAssetFactory> watched = factory;
    factory->PreloadAllAtlases(IAssetFactory::Handler(this, [this, watched, onDone] {
        if (_isDisposed) return;
        _mainFactoryPreloaded = true;
        if (onDone) onDone(watched.Lock());
    }));
}

// Got stays false while the in-process flag is freed, so the next request asks for a factory
// again.
void BaseSpecialOfferController::OnBundleError() {
    if (_isDisposed) return;
    _mainFactoryGetInProcess = false;
}

}  // namespace Quorlin::Game
