#include "offers/ui/windows/OfferWindows.h"

#include <utility>

#include "library/records/BankType.h"
#include "offers/BaseSpecialOfferController.h"
#include "offers/SpecialOffersController.h"
#include "offers/ui/windows/DoubleSpecialOfferWithSkinWindow.h"
#include "offers/ui/windows/SimpleSpecialOfferWindow.h"
#include "offers/ui/windows/SpecialOfferWindow.h"
#include "offers/ui/windows/SubscriptionOfferWindow.h"
#include "offers/ui/windows/WithImageSpecialOfferWindow.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {
namespace {

bool ReadyToShow(BankType type) {
    auto player = Player::Instance();
    auto offers = player ? player->SpecialOffers() : Core::Ref<SpecialOffersController>();
    auto offer = offers ? offers->GetOffer(type) : Core::Ref<BaseSpecialOfferController>();
    return offer && offer->IsActive(BaseSpecialOfferController::Now) &&
           offer->IsReadyToShow(BaseSpecialOfferController::Now);
}

/// Opens a loaded window; a window that did not load runs the callback at once instead.
template <class T>
Core::Ref<BaseWindow> Opened(Core::Ref<T> window, bool loaded, Core::Callback<void()>& onClose, bool useQueue) {
    if (!window || !loaded) {
        if (onClose) onClose();
        return {};
    }
    if (auto manager = WindowManager::Instance()) manager->Open(Core::Ref<BaseWindow>(window), useQueue);
    return Core::Ref<BaseWindow>(window);
}

}  // namespace

Core::Ref<BaseWindow> OfferWindows::OpenSubscriptionOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    Core::Ref<SubscriptionOfferWindow> window;
    bool loaded = false;
    if (ReadyToShow(BankType::SubscriptionDisposable)) {
        window = GameWindowManager::LoadMainUiWindow<SubscriptionOfferWindow>("SubscriptionOfferWindow");
        loaded = window && window->Load(onClose);
    }
    return Opened(window, loaded, onClose, useQueue);
}

Core::Ref<BaseWindow> OfferWindows::OpenSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                           bool useQueue) {
    Core::Ref<SpecialOfferWindow> window;
    bool loaded = false;
    if (ReadyToShow(offerType)) {
        window = GameWindowManager::LoadMainUiWindow<SpecialOfferWindow>("SpecialOfferWindow");
        loaded = window && window->Load(offerType, onClose);
    }
    return Opened(window, loaded, onClose, useQueue);
}

Core::Ref<BaseWindow> OfferWindows::OpenSimpleSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue) {
    Core::Ref<SimpleSpecialOfferWindow> window;
    bool loaded = false;
    if (ReadyToShow(BankType::SimpleOffer)) {
        window = GameWindowManager::LoadMainUiWindow<SimpleSpecialOfferWindow>("SimpleSpecialOfferWindow");
        loaded = window && window->Load(onClose);
    }
    return Opened(window, loaded, onClose, useQueue);
}

Core::Ref<BaseWindow> OfferWindows::OpenWithImageSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                                    bool useQueue) {
    Core::Ref<WithImageSpecialOfferWindow> window;
    bool loaded = false;
    if (ReadyToShow(offerType)) {
        window = GameWindowManager::LoadMainUiWindow<WithImageSpecialOfferWindow>("WithImageSpecialOfferWindow");
        loaded = window && window->Load(offerType, onClose);
    }
    return Opened(window, loaded, onClose, useQueue);
}

Core::Ref<BaseWindow> OfferWindows::OpenDoubleSpecialOfferWithSkinWindow(Core::Callback<void()> onClose,
                                                                         bool useQueue) {
    Core::Ref<DoubleSpecialOfferWithSkinWindow> window;
    bool loaded = false;
    if (ReadyToShow(BankType::DoubleSpecialOfferWithSkin)) {
        window =
            GameWindowManager::LoadMainUiWindow<DoubleSpecialOfferWithSkinWindow>("DoubleSpecialOfferWithSkinWindow");
        loaded = window && window->Load(onClose);
    }
    return Opened(window, loaded, onClose, useQueue);
}

}  // namespace Quorlin::Game
