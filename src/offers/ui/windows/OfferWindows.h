#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

enum class BankType;
class BaseWindow;

/// Openers of the offer windows that no screen of the game leads to: the subscription, the
/// first-purchase offer, the two-pack offers and the with-image offer. Each makes its window from
/// the main UI's template, loads it only for an offer that runs and is ready to show, and opens
/// it; `onClose` runs once, when the window has closed, or at once when none opens.
class OfferWindows {
public:
    static Core::Ref<BaseWindow> OpenSubscriptionOfferWindow(Core::Callback<void()> onClose, bool useQueue);
    /// Offer kinds 6 and 11.
    static Core::Ref<BaseWindow> OpenSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                        bool useQueue);
    /// Offer kind 10.
    static Core::Ref<BaseWindow> OpenSimpleSpecialOfferWindow(Core::Callback<void()> onClose, bool useQueue);
    /// Offer kinds 9 and 12.
    static Core::Ref<BaseWindow> OpenWithImageSpecialOfferWindow(BankType offerType, Core::Callback<void()> onClose,
                                                                 bool useQueue);
    /// Offer kind 21.
    static Core::Ref<BaseWindow> OpenDoubleSpecialOfferWithSkinWindow(Core::Callback<void()> onClose, bool useQueue);
};

}  // namespace Quorlin::Game
