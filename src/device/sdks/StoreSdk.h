#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Ref.h"

namespace Quorlin::Device {

/// The app store's billing: the product list with its prices, buying, and the confirmation that
/// tells the store the goods were delivered. A paid transaction the game has not confirmed is
/// delivered again after every start until it is. All calls and answers on the main thread.
class StoreSdk {
public:
    /// Numbers as the store gives them.
    enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    enum class InitFailure : std::int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
    enum class PurchaseFailure : std::int32_t {
        PurchasingUnavailable = 0,
        ExistingPurchasePending = 1,
        ProductUnavailable = 2,
        SignatureInvalid = 3,
        UserCancelled = 4,
        PaymentDeclined = 5,
        DuplicateTransaction = 6,
        Unknown = 7,
        /// The payment was accepted but settles later; the store delivers it once it has.
        PaymentDeferred = 8,
    };
    /// The game's answer to a delivered transaction.
    enum class ProcessResult : std::int32_t { Complete = 0, Pending = 1 };

    /// A product the game sells.
    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };
    /// A product as the store lists it.
    struct Product {
        ProductDefinition definition;
        /// The store's own id of the product (the same as the definition's here).
        std::string storeSpecificId;
        std::string title;
        std::string description;
        std::string localizedPriceString;
        double localizedPrice = 0;
        std::string isoCurrencyCode;
    };
    /// One paid purchase.
    struct Transaction {
        std::string transactionId;
        std::string productId;
        /// {"Payload": "{\"json\": \"<purchase data>\", \"signature\": \"\"}"}
        std::string receipt;
        std::string payload;
    };
    /// Where the store's answers go. Each callback names its owner.
    struct Listener {
        Core::Callback<void()> onInitialized;
        Core::Callback<void(InitFailure, const std::string& message)> onInitializeFailed;
        Core::Callback<ProcessResult(const Product&, const Transaction&)> processPurchase;
        Core::Callback<void(const Product&, PurchaseFailure)> onPurchaseFailed;
    };

    virtual ~StoreSdk() = default;

    /// Starts the store with the products the game sells; the answer goes to the listener, which
    /// is kept for the purchases that follow (a later call replaces it).
    virtual void Initialize(const std::vector<ProductDefinition>& products, Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// The listed product with that id, none when the store does not sell it.
    virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
    /// Shows the store's payment sheet; the outcome reaches the listener.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    /// The goods of the product's unconfirmed transaction were delivered: the store completes it.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    /// The store in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<StoreSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<StoreSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<StoreSdk> _previous;
    };
};

}  // namespace Quorlin::Device

ENUM_NAMES(Quorlin::Device::StoreSdk::InitFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
ENUM_NAMES(Quorlin::Device::StoreSdk::PurchaseFailure, PurchasingUnavailable, ExistingPurchasePending,
           ProductUnavailable, SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown,
           PaymentDeferred);
