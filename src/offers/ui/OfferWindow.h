#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "monetization/purchasing/PurchaseFlow.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

enum class BankType;
class BankLibItem;
class BaseSpecialOfferController;
class HardCurrencyPanel;
class IAssetFactory;
struct PurchasingResult;

/// What every special-offer window shares: the offer it stands for, the close callback that runs
/// once, the store purchase of the offer's bank items, the offer's art from its bundle, the
/// hard-currency panel shown with it and the countdown of the offer's time.
///
/// The window holds its offer: a cleared or reloaded offers controller does not take it away
/// while the window is open or a purchase is under way. The purchase goes through a
/// `PurchaseFlow`, which acts only on the result of the purchase that this window started and
/// credits the goods in the same save that records the purchase.
class OfferWindow : public Window {
public:
    /// The offer's art has been built from its bundle.
    Core::Event<> OnLoadedFromBundle;
    bool LoadedFromBundleEnded() const { return _loadedFromBundleEnded; }

    /// The offer bound by the last successful `BindOffer`, or empty.
    const Core::Shared<BaseSpecialOfferController>& Offer() const { return _offer; }
    /// The offer's current main bank item when it was bound.
    const Core::Shared<BankLibItem>& MainBankItem() const { return _mainBankItem; }

    void Bind(Core::Fields& fields) override;  ///< _hardCurrencyPanel (optional)
    void OnUpdate() override;                  ///< the countdown
    /// Refused while a purchase waits for the store: neither the close button, the dimming layer
    /// nor the back key closes the window before its result has been handled.
    void OnCloseTriggered() override;

protected:
    OfferWindow();

    // The offer.

    /// Binds the offer of `type` from the player's offers: false, with nothing logged or kept,
    /// when there is none or it has no current main bank item. On success logs the offer's
    /// "bank_available" activity ("bank_available_ads" for an offer paid with an advert).
    bool BindOffer(BankType type);
    /// The bound offer as its own controller class, or null.
    template <class T>
    T* OfferAs() const {
        return dynamic_cast<T*>(_offer.Get());
    }
    /// The offer's remaining whole seconds at the server's present moment; 0 without an offer.
    std::int32_t LeftTime() const;

    // The close callback.

    /// Keeps the callback; it runs once, when the window has closed.
    void KeepCloseCallback(Core::Callback<void()> onClose);
    /// Hands the callback on (to a reward overlay that runs it when it closes): the closing of the
    /// window no longer calls it.
    Core::Callback<void()> TakeCloseCallback();
    /// Calls the kept callback now, once.
    void RunCloseCallback();

    // The countdown.

    /// Calls `WriteCountdown` when the offer's remaining whole seconds differ from those last
    /// written; `ResetCountdown` makes the next call write.
    void UpdateCountdown();
    void ResetCountdown() { _lastShownLeftTime = -1; }
    virtual void WriteCountdown(std::int32_t leftSeconds) { (void)leftSeconds; }

    // The art.

    /// Asks for the asset factory of the bank item's bundle; once the bundle is ready and its
    /// atlases are preloaded, `BuildArt` runs, the art counts as built and `OnLoadedFromBundle` is
    /// raised. Both waits answer at once when the offer has preloaded its bundle, as it normally
    /// has before its window opens.
    void RequestArt(const Core::Shared<BankLibItem>& bank);
    virtual void BuildArt() {}
    /// The factory of the last `RequestArt`, or empty.
    const Core::Shared<IAssetFactory>& OfferFactory() const { return _offerFactory; }
    /// An art piece of the offer's bundle under `parent`; empty when the bundle has no such template.
    Core::Ref<Stage::Node> CreateArtPiece(const std::string& name, Core::Ref<Stage::Node> parent) const;
    /// Runs `then` at once when the art is built, else once it is.
    void WhenArtBuilt(Core::Callback<void()> then);

    // The purchase.

    /// Buys the bank item through the store with the offer's analytics; the goods are the item's
    /// own drops unless given.
    PurchaseFlow::EStart Buy(const Core::Shared<BankLibItem>& bank);
    PurchaseFlow::EStart Buy(const Core::Shared<BankLibItem>& bank, const Drops& goods);
    /// How this window runs the flow; a window changes what is its own (the failure alert, the
    /// kind of grant) by overriding and adjusting the base's answer.
    virtual PurchaseFlow::Settings PurchaseSettings() const;
    PurchaseFlow& Purchase() const { return *_purchase; }
    /// Closes the window once the purchase under way has unlocked it (at once when none is): a
    /// window closed while still locked would open next time with its close requests refused.
    void CloseAfterPurchase();
    /// The flow's moments; around them the base locks the frame's close button (and refuses
    /// every close request) from the start of a purchase until its result has been handled.
    /// `OnPurchaseGranting` comes first on success, before the goods are
    /// credited and the billing recorded, so that what the offer records of its purchase is
    /// written in the same save; `OnPurchased` follows with the goods credited.
    virtual void OnPurchaseLock() {}
    virtual void OnPurchaseUnlock() {}
    virtual void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) {
        (void)bank;
        (void)result;
    }
    virtual void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                             const Drops& goods) {
        (void)bank;
        (void)result;
        (void)goods;
    }
    virtual void OnPurchaseFailed(const PurchasingResult& result) { (void)result; }

    /// Brings the HUD's counters up to an animated grant: the goods fly from `from` to the HUD,
    /// each part landing on its counter, and `onDone` runs once they all have (at once when
    /// nothing flies). Without the HUD's flights the grant's transaction is closed at once, so
    /// the counters never lag behind what was credited.
    static void SettleGrant(const Drops& goods, std::int32_t transactionId, std::vector<glm::vec3> from,
                            Core::Callback<void()> onDone = {});
    /// Hands won decor on to the decor reward with the close callback, which runs once the decor
    /// has been taken (at once, as the reward shows nothing here): inside the window chain when one
    /// runs, else in a chain of its own. False, keeping the callback, when there is nothing to hand
    /// on or no HUD to take it.
    bool HandOnDecorReward(const Drops& decor, const std::string& placeTag, std::int32_t transactionId);
    /// The world position of the node, or the origin without one: where a grant's flight starts.
    static glm::vec3 FlightStartOf(const Core::Ref<Stage::Node>& node);

    // The hard-currency panel.
    const Core::Ref<HardCurrencyPanel>& HardPanel() const { return _hardCurrencyPanel; }

    /// The purchase flow's subscription, then the base's listeners.
    void AttachListeners() override;
    void DetachListeners() override;
    /// The base's animation with the hard-currency panel shown or hidden.
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    /// Disposes the panel on a restart, lets go of a purchase still waiting for the store (its
    /// result is granted once without the window, which is unlocked for its next showing),
    /// detaches the listeners, tells the offer that its window has gone, then the base's clean-up.
    void ClearOnDestroy(bool restart) override;

private:
    void OnClose(Core::Ref<BaseWindow> window);
    void OnArtFactoryReady();
    void OnArtAtlasesReady();
    void WirePurchase();
    void LockCloseButton(bool locked);

    Core::Ref<HardCurrencyPanel> _hardCurrencyPanel;
    Core::Shared<BaseSpecialOfferController> _offer;
    Core::Shared<BankLibItem> _mainBankItem;
    Core::Callback<void()> _onClose;
    bool _closeSubscribed = false;
    Core::Shared<IAssetFactory> _offerFactory;
    bool _loadedFromBundleEnded = false;
    std::vector<Core::Callback<void()>> _whenArtBuilt;
    Core::Shared<PurchaseFlow> _purchase;
    std::int32_t _lastShownLeftTime = -1;
    bool _unlockPending = false;
    bool _closeAfterUnlock = false;
};

}  // namespace Quorlin::Game
