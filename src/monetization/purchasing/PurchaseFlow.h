#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "monetization/purchasing/PurchasingTypes.h"

namespace Quorlin::Game {

class BankLibItem;
class BillingProduct;

/// The store purchase that every shop window repeats: the online gate, the buy lock, one
/// subscription to the purchasing service, the result matched to the product being bought, the
/// failure alert, the grant with the player's billing record and confirmation, and the bank
/// analytics. A window creates one, keeps it, wires its events and calls Buy.
class PurchaseFlow : public Core::Object {
public:
    /// How the goods are credited when the flow credits them.
    enum class EGrant : std::int32_t {
        /// Real values with won skins put on; the window's reward overlay then moves the HUD
        /// counters without crediting again.
        Real = 0,
        /// Real values with won skins put on and a drop transaction for the window's HUD flights
        /// (`TransactionId`).
        Animated = 1,
    };

    /// How one window runs the flow.
    struct Settings {
        /// Offline at a buy: the internet alert opens queued (the bank) or not (the offers).
        bool queueInternetAlert = false;
        /// A store error that is not a cancel opens the buy-cancel alert unless one is open.
        bool alertOnError = true;
        /// The goods are credited by the flow, in the same save that records the purchase, so a
        /// stop at any moment grants them exactly once; windows show them without applying them.
        bool creditGoods = true;
        EGrant grant = EGrant::Real;
        /// The place of the bank analytics event ("main_location" for the offers).
        std::string bankEventPlace = "main_location";
        /// Its subtype: the offer's place for logging once shown, else "first"; empty for the bank.
        std::string bankEventSubtype;
        /// The place of "DROP_CHANGED_META".
        std::string dropChangedPlace;
        /// The bank's two place tags: with a level meta tag ("bank_start_level",
        /// "bank_inside_level", "bank_fail_level") "BANK_BUY_LEVEL" is logged with the bank tag.
        std::string bankPlaceTag;
        std::string metaPlaceTag;
        /// The line logged at a buy click, with the store id and the bank id; the bank names only
        /// the store id ("OnBankItemBuyClick, StoreIdentifier={0}").
        std::string buyClickLog = "OnBankItemBuyClick, StoreIdentifier={0}, BankLibItemId={1}";
    };

    /// How a buy click ended at once.
    enum class EStart : std::int32_t {
        /// The store was asked; the result follows.
        Started = 0,
        /// No connection: the internet alert opened.
        Offline = 1,
        /// The purchasing service is not ready: nothing happened.
        NotInitialized = 2,
        /// A purchase of this flow is under way: nothing happened.
        Busy = 3,
    };

    static Core::Shared<PurchaseFlow> Create();

    /// Subscribes to the purchasing service's results; attaching while attached changes nothing.
    void Attach();
    /// Stops listening, except for the results of purchases let go by `Release`.
    void Detach();
    bool IsAttached() const { return _attached; }
    /// The owner has gone (its window closed) while its purchase waits for the store: the purchase
    /// no longer keeps the flow busy, `OnUnlock` is raised so the owner opens unlocked next time,
    /// and the result, when it comes, is still granted once: `OnGranting` (so that an offer
    /// records its purchase), the goods credited as real values, the billing record and the
    /// analytics. `OnBought` and `OnFailed` are not raised for it; a failure opens its alert as
    /// any other does. Nothing happens when no purchase is under way.
    void Release();
    /// Purchases let go by `Release` whose results have not come yet.
    std::size_t ReleasedCount() const { return _released.size(); }

    /// Buys the bank record as `type`; on success credits `goods`.
    EStart Buy(const Core::Shared<BankLibItem>& bank, const Drops& goods, const Settings& settings,
               EProductType type = EProductType::Consumable);
    /// Buys the record's own drops.
    EStart Buy(const Core::Shared<BankLibItem>& bank, const Settings& settings,
               EProductType type = EProductType::Consumable);
    /// Buys a product built by the caller (the subscription offer) for the bank record.
    EStart BuyProduct(const Core::Shared<BillingProduct>& product, const Core::Shared<BankLibItem>& bank,
                      const Drops& goods, const Settings& settings);

    /// A purchase started here, and not let go, waits for its result.
    bool IsBusy() const { return _current.bank != nullptr; }
    /// The record being bought, none when idle.
    const Core::Shared<BankLibItem>& Bank() const { return _current.bank; }

    static constexpr std::int32_t NoTransaction = -1;
    /// The drop transaction of the last animated grant, `NoTransaction` when there was none; read
    /// it in `OnBought`.
    std::int32_t TransactionId() const { return _transactionId; }

    /// The window locks its buttons.
    Core::Event<> OnLock;
    /// The window unlocks them (after every result of its purchase).
    Core::Event<> OnUnlock;
    /// The purchase succeeded: raised before the goods are credited and the billing recorded, so
    /// that what an offer or a pass records of its purchase is written in the same save.
    Core::Event<const Core::Shared<BankLibItem>&, const PurchasingResult&> OnGranting;
    /// The purchase succeeded and was granted: the record, the result and the goods credited.
    Core::Event<const Core::Shared<BankLibItem>&, const PurchasingResult&, const Drops&> OnBought;
    /// The purchase failed or was cancelled.
    Core::Event<const PurchasingResult&> OnFailed;

    /// Whether a result belongs to the purchase of `storeId`: by store id; a failure that names
    /// no product belongs to the purchase under way.
    static bool Matches(const PurchasingResult& result, const std::string& storeId);
    /// The meta place tags under which a bank purchase is a level purchase.
    static bool IsLevelMetaPlaceTag(const std::string& metaPlaceTag);

private:
    /// One purchase waiting for the store.
    struct Purchase {
        Core::Shared<BankLibItem> bank;
        std::string storeId;
        Drops goods;
        Settings settings;
    };

    void Subscribe();
    void Unsubscribe();
    void OnCompleted_PurchaseProcess(const PurchasingResult& result);
    void SettleReleased(const Purchase& purchase, const PurchasingResult& result);
    void Succeed(const PurchasingResult& result);
    void Fail(const PurchasingResult& result);
    /// Credits the goods, records the billing and logs the analytics of a successful purchase;
    /// the drop transaction of an animated grant, else `NoTransaction`.
    static std::int32_t Grant(const Purchase& purchase, const PurchasingResult& result, EGrant grant);
    static void AlertOnError(const Purchase& purchase, const PurchasingResult& result);
    static void LogAnalytics(const Purchase& purchase, const PurchasingResult& result);

    bool _attached = false;
    bool _subscribed = false;
    bool _starting = false;
    Purchase _current;
    /// In the order they were started: a result goes to the oldest it belongs to.
    std::vector<Purchase> _released;
    std::int32_t _transactionId = NoTransaction;
};

}  // namespace Quorlin::Game
