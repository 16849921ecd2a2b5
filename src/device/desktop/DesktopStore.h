#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "device/desktop/StorePrices.h"
#include "device/sdks/StoreSdk.h"

namespace Quorlin::Device {

/// The desktop's app store: it lists the products it is given with a price, shows a payment
/// sheet as a stand-in dialog ("pay", "cancel", "fail", "pending"), and keeps every paid
/// transaction that the game has not confirmed in "store.json" in the data folder, written before
/// the game hears of it, so that it is delivered again at the next start. A "pending" payment
/// settles by the next start and is delivered then. Every call is recorded in "store.calls.jsonl".
/// Products are priced by the price list in use (the content's), or at the default price.
class DesktopStore : public StoreSdk, public Core::Object {
public:
    static constexpr const char* FileName = "store.json";
    static constexpr const char* CallsFileName = "store.calls.jsonl";
    static constexpr const char* DialogSdk = "store";
    static constexpr double DefaultPrice = 0.99;
    static constexpr const char* DefaultCurrency = StorePrices::DefaultCurrency;

    /// A transaction the store keeps until the game confirms it.
    struct KeptTransaction {
        std::string transactionId;
        std::string productId;
        std::string receipt;
        std::string payload;
        /// The payment settles by the next start; not delivered before.
        bool deferred = false;
        void Bind(Core::Fields& fields) { FIELDS(fields, transactionId, productId, receipt, payload, deferred); }
    };
    struct State {
        std::vector<KeptTransaction> transactions;
        std::int64_t nextOrder = 1;
        void Bind(Core::Fields& fields) { FIELDS(fields, transactions, nextOrder); }
    };

    DesktopStore();

    void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<Product> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    /// The price this store shows for a product, over the price list's.
    void SetPrice(const std::string& productId, double price, const std::string& currency = DefaultCurrency);
    /// The price list of every desktop store from now on (the shipped content's, read at start).
    static void UsePrices(StorePrices prices);
    /// The next `count` starts fail (the store is unreachable).
    void FailNextInitializations(int count) { _failInits = count; }
    /// The transactions kept now (read from the file, as a new start would).
    std::vector<KeptTransaction> Kept() const;
    /// The package name written into receipts.
    static std::string PackageName();

private:
    void Answer(const std::string& productId, const std::string& payload, const std::string& choice);
    void Deliver(const Product& product, const KeptTransaction& kept);
    KeptTransaction MakeTransaction(const std::string& productId, const std::string& payload);
    Product ProductOrPlaceholder(const std::string& productId) const;
    StorePrices::Price PriceOf(const std::string& productId) const;
    State Load() const;
    void Save(const State& state) const;
    void Record(const std::string& call, const std::string& productId, const std::string& transactionId = {}) const;

    bool _initialized = false;
    Listener _listener;
    std::vector<ProductDefinition> _definitions;
    std::map<std::string, std::pair<double, std::string>> _prices;
    int _failInits = 0;
};

}  // namespace Quorlin::Device
