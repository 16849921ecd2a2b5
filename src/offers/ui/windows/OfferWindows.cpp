/*
 * Turns a request for an offer window into an opened window or an immediate onClose. Each public
 * opener supplies an offer kind, a template name and a small load function, and OpenOfferWindow
 * does the rest. It checks the player's offer first, makes the window only when that offer can be
 * shown, and leaves loading, queueing and the callback to GameWindowManager. No state is kept here
 * between calls.
 */
#include "offers/ui/windows/OfferWindows.h"

#include <utility>

#include "library/records/shop/BankType.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/windows/DoubleSpecialOfferWithSkinWindow.h"
#include "offers/ui/windows/SimpleSpecialOfferWindow.h"
#include "offers/ui/windows/SpecialOfferWindow.h"
#include "offers/ui/windows/SubscriptionOfferWindow.h"
#include "offers/ui/windows/WithImageSpecialOfferWindow.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {
namespace {

// No player, no offers controller and no offer of this kind all give false. A running offer is not
// enough by itself, since it must also report that it is ready.
bool ReadyToShow(BankType type) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto offer = offers ? offers->GetOffer(type) : Core::Ref<BaseSpecialOfferController>();
    return offer && offer->IsActive(BaseSpecialOfferController::Now) &&
           offer->IsReadyToShow(BaseSpecialOfferController::Now);
}

/// Makes the window of the template named like its class for an offer that runs and is ready to
/// show, loads it and opens it; a window that does not load runs the callback at once instead.
template <class T, class LoadFn>
Core::Ref<BaseWindow> OpenOfferWindow(BankType type, const char* name, Core::Callback<void()> onClose, bool useQueue,
                                      LoadFn load) {
    // For an offer that is not ready no window is made; the null one is still passed on, so that
    // OpenOrGoOn can run onClose and the caller's flow continues.
    auto window = ReadyToShow(type) ? GameWindowManager::LoadMainUiWindow<T>(name) : Core::Ref<T>();
    return Core::Ref<BaseWindow>(
        GameWindowManager::OpenOrGoOn(name, window, useQueue, std::move(onClose), std::move(load)));
}

}  // namespace

Core::Ref<BaseWindow> OfferWindows::OpenSubscriptionOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    return OpenOfferWindow<SubscriptionOfferWindow>(
        BankType::SubscriptionDisposable, "SubscriptionOfferWindow", std::move(onClose), useQueue,
        [](SubscriptionOfferWindow& window, const Core::Callback<void()>& done) { return window.Load(done); });
}

Core::Ref<BaseWindow> OfferWindows::OpenSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                           bool useQueue) {
    // The load function captures offerType by value, so it stays valid even if it runs after this
    // opener has returned.
    return OpenOfferWindow<SpecialOfferWindow>(
        offerType, "SpecialOfferWindow", std::move(onClose), useQueue,
        [offerType](SpecialOfferWindow& window, const Core::Callback<void()>& done) {
            return window.Load(offerType, done);
        });
}

Core::Ref<BaseWindow> OfferWindows::OpenSimpleSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    // The string picks the UI template and is also handed to OpenOrGoOn, so it has to change
    // together with the template's name.
    return OpenOfferWindow<SimpleSpecialOfferWindow>(
        BankType::SimpleOffer, "SimpleSpecialOfferWindow", std::move(onClose), useQueue,
        [](SimpleSpecialOfferWindow& window, const Core::Callback<void()>& done) { return window.Load(done); });
}

Core::Ref<BaseWindow> OfferWindows::OpenWithImageSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                                    bool useQueue) {
    // The same kind goes to the readiness check and to Load, so the window is loaded for the offer
    // that was checked.
    return OpenOfferWindow<WithImageSpecialOfferWindow>(
        offerType, "WithImageSpecialOfferWindow", std::move(onClose), useQueue,
        [offerType](WithImageSpecialOfferWindow& window, const Core::Callback<void()>& done) {
            return window.Load(offerType, done);
        });
}

Core::Ref<BaseWindow> OfferWindows::OpenDoubleSpecialOfferWithSkinWindow(Core::Callback<void()> onClose,
                                                                         bool useQueue) {
    // If this Load returns false, for example because the offer has no controller of the window's
    // class, onClose runs at once.
    return OpenOfferWindow<DoubleSpecialOfferWithSkinWindow>(
        BankType::DoubleSpecialOfferWithSkin, "DoubleSpecialOfferWithSkinWindow", std::move(onClose), useQueue,
        [](DoubleSpecialOfferWithSkinWindow& window, const Core::Callback<void()>& done) { return window.Load(done); });
}

}  // namespace Quorlin::Game
