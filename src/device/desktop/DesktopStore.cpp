/*
 * Plays an app store whose transactions live in a file and not in memory: an operation loads the
 * state, changes it and saves it whole. A purchase runs from InitiatePurchase through the dialog
 * to Answer, which stores the transaction and then delivers it to the listener. A Complete reply
 * or a later ConfirmPendingPurchase removes it; what is left is delivered again by Initialize.
 * Initialize has to come first, since it sets the listener and the products the other calls work
 * with.
 */
#include "device/desktop/DesktopStore.h"

#include <algorithm>
#include <cstdio>

#include "base/Log.h"
#include "base/Random.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopDevice.h"
#include "device/desktop/SdkRecordFile.h"
#include "device/desktop/StandInDialogs.h"
#include "device/sdks/SdkSlot.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {
namespace {

constexpr int PurchaseStatePurchased = 0;
constexpr const char* FailedInitMessage = "the desktop stand-in was told to fail";

// Shared by all DesktopStore objects, so UsePrices also affects stores that already exist.
StorePrices& PricesInUse() {
    static StorePrices prices;
    return prices;
}

SdkSlot<StoreSdk>& DesktopStoreSlot() {
    static SdkSlot<StoreSdk> slot;
    return slot;
}

/// The purchase data inside a receipt, as the store writes it.
struct PurchaseData {
    bool autoRenewing = false;
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = PurchaseStatePurchased;
    std::string purchaseToken;
    std::string developerPayload;
    void Bind(Core::Fields& fields) {
        FIELDS(fields, autoRenewing, orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken,
               developerPayload);
    }
};

// A receipt is JSON nested as text: Receipt.Payload holds a ReceiptPayload, whose json holds the
// PurchaseData. A reader has to parse three times to reach the order id.
struct ReceiptPayload {
    std::string json;
    std::string signature;
    void Bind(Core::Fields& fields) { FIELDS(fields, json, signature); }
};

struct Receipt {
    std::string Payload;
    void Bind(Core::Fields& fields) { FIELDS(fields, Payload); }
};

// Sixteen digits and the closing zero fill the 17 characters exactly; 255 gives
// "00000000000000ff".
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

Core::Shared<StoreSdk> StoreSdk::Current() {
    return DesktopStoreSlot().Current([] { return Core::Shared<StoreSdk>(Core::MakeShared<DesktopStore>()); });
}

// Exchange puts the new service in and hands back the old one, which the destructor returns to the
// slot.
StoreSdk::Override::Override(Core::Shared<StoreSdk> sdk) : _previous(DesktopStoreSlot().Exchange(std::move(sdk))) {}

StoreSdk::Override::~Override() { DesktopStoreSlot().Exchange(std::move(_previous)); }

DesktopStore::DesktopStore() = default;

std::string DesktopStore::PackageName() { return DesktopDevice::Get().packageName; }

// Empty ids are left out of the record instead of being written as empty strings.
void DesktopStore::Record(const std::string& call, const std::string& productId,
                          const std::string& transactionId) const {
    auto values = Core::FieldTree::MakeMap();
    if (!productId.empty()) values.Members()["productId"] = Core::FieldTree(productId);
    if (!transactionId.empty()) values.Members()["transactionId"] = Core::FieldTree(transactionId);
    SdkRecordFile(CallsFileName).Append(call, std::move(values));
}

DesktopStore::State DesktopStore::Load() const {
    State state;
    std::string text;
    auto path = DataFolder::File(FileName);
    // Without a readable file the store starts with no transactions and with order number 1.
    if (!Core::Files::Exists(path) || !Core::Files::Read(path, text).Ok()) return state;
    std::string error;
    if (!Core::Json::FromJson(text, state, &error)) {
        // A file the store cannot read would lose paid purchases if overwritten: keep it aside.
        Core::Log::Warning("store stand-in: {}; its transactions are set aside", error);
        Core::Files::SetAside(path);
        // A fresh state, because the parse may have filled part of `state` before it failed.
        return {};
    }
    return state;
}

void DesktopStore::Save(const State& state) const {
    if (!Core::Files::Write(DataFolder::File(FileName), Core::Json::ToJson(state, true)).Ok())
        Core::Log::Warning("store stand-in: could not write {}", FileName);
}

std::vector<DesktopStore::KeptTransaction> DesktopStore::Kept() const { return Load().transactions; }

void DesktopStore::SetPrice(const std::string& productId, double price, const std::string& currency) {
    _prices[productId] = {price, currency};
}

void DesktopStore::UsePrices(StorePrices prices) { PricesInUse() = std::move(prices); }

// A price from SetPrice wins over the shared list, and the list over the default of 0.99.
StorePrices::Price DesktopStore::PriceOf(const std::string& productId) const {
    if (auto set = _prices.find(productId); set != _prices.end()) return {set->second.first, set->second.second};
    if (auto listed = PricesInUse().Find(productId)) return *listed;
    return {DefaultPrice, DefaultCurrency};
}

// Gives nothing before a successful Initialize or for an id that was not in its product list. The
// price is looked up on each call, so a later SetPrice shows at once.
std::optional<StoreSdk::Product> DesktopStore::FindProduct(const std::string& productId) const {
    if (!_initialized) return std::nullopt;
    auto definition = std::find_if(_definitions.begin(), _definitions.end(),
                                   [&](const ProductDefinition& known) { return known.id == productId; });
    if (definition == _definitions.end()) return std::nullopt;
    Product product;
    product.definition = *definition;
    product.storeSpecificId = definition->id;
    product.title = definition->id;
    const auto price = PriceOf(productId);
    product.localizedPrice = price.amount;
    product.isoCurrencyCode = price.currency;
    char text[32];
    // Two decimals, then the currency code: 4.5 in EUR becomes "4.50 EUR".
    std::snprintf(text, sizeof text, "%.2f", product.localizedPrice);
    product.localizedPriceString = std::string(text) + " " + product.isoCurrencyCode;
    return product;
}

// Lets a failure be reported with the product's id even when the store does not know the product;
// the price fields keep their defaults.
StoreSdk::Product DesktopStore::ProductOrPlaceholder(const std::string& productId) const {
    if (auto product = FindProduct(productId)) return *product;
    Product product;
    product.definition.id = productId;
    product.storeSpecificId = productId;
    return product;
}

void DesktopStore::Initialize(const std::vector<ProductDefinition>& products, Listener listener) {
    Record("initialize", {});
    _listener = std::move(listener);
    // A failed start returns before the products are taken over. After FailNextInitializations(2)
    // two starts fail and the third succeeds. The listener is already replaced, so the new one
    // hears of the failure.
    if (_failInits > 0) {
        --_failInits;
        _listener.onInitializeFailed(InitFailure::PurchasingUnavailable, FailedInitMessage);
        return;
    }
    _definitions = products;
    _initialized = true;
    // Called before the deliveries below, so the game knows that the store is ready when old
    // purchases arrive.
    _listener.onInitialized();
    // Whatever was paid and not confirmed comes again; deferred payments have settled by now.
    auto state = Load();
    bool settled = false;
    // The exchange clears the flag and returns its old value; `|=` evaluates it for each
    // transaction, so none is skipped once `settled` is true.
    for (auto& kept : state.transactions) settled |= std::exchange(kept.deferred, false);
    // Saved before delivering, because ConfirmPendingPurchase reads the file and passes over
    // transactions still marked deferred.
    if (settled) Save(state);
    // Walks the local copy: Deliver loads and saves a state of its own, so removing a completed
    // transaction there does not disturb this loop.
    for (const auto& kept : state.transactions) {
        auto product = FindProduct(kept.productId);
        // A transaction whose product is no longer listed stays in the file until a start lists it
        // again.
        if (product) Deliver(*product, kept);
    }
}

void DesktopStore::InitiatePurchase(const std::string& productId, const std::string& payload) {
    Record("purchase", productId);
    auto product = FindProduct(productId);
    // Unknown stands for "no refusal" here and is tested as such below.
    PurchaseFailure refusal = PurchaseFailure::Unknown;
    if (!_initialized)
        refusal = PurchaseFailure::PurchasingUnavailable;
    else if (!product)
        refusal = PurchaseFailure::ProductUnavailable;
    else {
        auto kept = Load().transactions;
        // One kept transaction blocks another purchase of the product, also when it is deferred;
        // it has to be completed or confirmed first.
        if (std::any_of(kept.begin(), kept.end(), [&](const KeptTransaction& t) { return t.productId == productId; }))
            refusal = PurchaseFailure::ExistingPurchasePending;
    }
    if (refusal != PurchaseFailure::Unknown) {
        Record(std::string("refused ") + std::string(Core::EnumName(refusal)), productId);
        _listener.onPurchaseFailed(ProductOrPlaceholder(productId), refusal);
        return;
    }
    StandInDialog dialog;
    dialog.sdk = DialogSdk;
    dialog.title = std::string(StandInDialogs::TEST_MARK) + " Payment";
    dialog.body = product->title + "\n" + product->localizedPriceString;
    dialog.choices = {"pay", "cancel", "fail", "pending"};
    // The dialog may be answered after the store has gone, so the callback holds only a weak
    // pointer and checks it before use. The two strings are captured by copy, as the caller's
    // references may have ended by then.
    StandInDialogs::Show(std::move(dialog), [weak = weak_from_this(), productId, payload](const std::string& choice) {
        auto alive = weak.lock();
        if (!alive || alive->IsGone()) return;
        static_cast<DesktopStore&>(*alive).Answer(productId, payload, choice);
    });
}

DesktopStore::KeptTransaction DesktopStore::MakeTransaction(const std::string& productId, const std::string& payload) {
    auto state = Load();
    // The raised counter is saved in the same write as the transaction, so a kept file does not
    // give a number out twice.
    const auto order = state.nextOrder++;
    PurchaseData data;
    // With order number 5 this gives "DSK.5-" and eight hex digits. The random part tells orders
    // apart when the count starts again at 1 after a lost file.
    data.orderId = "DSK." + std::to_string(order) + "-" + Hex(Core::Random::NextU64()).substr(0, 8);
    data.packageName = PackageName();
    data.productId = productId;
    data.purchaseTime = static_cast<std::int64_t>(Stage::Time::UtcMilliseconds());
    data.purchaseToken = Hex(Core::Random::NextU64()) + Hex(Core::Random::NextU64());
    data.developerPayload = payload;
    ReceiptPayload inner{Core::Json::ToJson(data), ""};
    Receipt receipt;
    receipt.Payload = Core::Json::ToJson(inner);

    KeptTransaction kept;
    kept.transactionId = data.orderId;
    kept.productId = productId;
    kept.receipt = Core::Json::ToJson(receipt);
    kept.payload = payload;
    state.transactions.push_back(kept);
    // Written before returning, so callers can announce the transaction knowing that the save has
    // been attempted.
    Save(state);
    return kept;
}

void DesktopStore::Answer(const std::string& productId, const std::string& payload, const std::string& choice) {
    auto product = ProductOrPlaceholder(productId);
    if (choice == "pay") {
        // The money is taken before the game hears of it: the transaction is on disk first.
        auto kept = MakeTransaction(productId, payload);
        Record("paid", productId, kept.transactionId);
        Deliver(product, kept);
        return;
    }
    if (choice == "pending") {
        auto kept = MakeTransaction(productId, payload);
        auto state = Load();
        // The transaction was stored as an ordinary one, and `kept` is only a copy, so the flag is
        // set in the file's state, found by transaction id.
        for (auto& known : state.transactions)
            if (known.transactionId == kept.transactionId) known.deferred = true;
        Save(state);
        Record("deferred", productId, kept.transactionId);
        // Reported as a failure although the transaction is kept: the next successful Initialize
        // clears the flag and delivers it.
        _listener.onPurchaseFailed(product, PurchaseFailure::PaymentDeferred);
        return;
    }
    // A choice other than "pay", "pending" or "cancel" ends as declined. Nothing was stored, so
    // the product can be bought again.
    const auto failure = choice == "cancel" ? PurchaseFailure::UserCancelled : PurchaseFailure::PaymentDeclined;
    Record(choice == "cancel" ? "cancelled" : "failed", productId);
    _listener.onPurchaseFailed(product, failure);
}

void DesktopStore::Deliver(const Product& product, const KeptTransaction& kept) {
    Transaction transaction{kept.transactionId, kept.productId, kept.receipt, kept.payload};
    Record("deliver", kept.productId);
    // Without a handler the transaction stays in the file and comes again at a later start.
    if (!_listener.processPurchase) {
        Record("undelivered", kept.productId);
        return;
    }
    // With another result the transaction is kept until ConfirmPendingPurchase removes it.
    if (_listener.processPurchase(product, transaction) != ProcessResult::Complete) return;
    // Loaded only after the handler has run, since the handler may itself have confirmed or bought
    // something. Erasing by id does nothing if the transaction is already gone.
    auto state = Load();
    std::erase_if(state.transactions, [&](const KeptTransaction& t) { return t.transactionId == kept.transactionId; });
    Save(state);
    Record("completed", kept.productId);
}

void DesktopStore::ConfirmPendingPurchase(const std::string& productId) {
    Record("confirm", productId);
    auto state = Load();
    // Takes the first settled transaction of the product and removes just that one. Deferred ones
    // are passed over, as the game has not been given them yet.
    auto found = std::find_if(state.transactions.begin(), state.transactions.end(),
                              [&](const KeptTransaction& t) { return t.productId == productId && !t.deferred; });
    // Confirming twice, or after a Complete reply, ends here with a warning and leaves the file
    // unchanged.
    if (found == state.transactions.end()) {
        Core::Log::Warning("store stand-in: no unconfirmed transaction of {}", productId);
        return;
    }
    state.transactions.erase(found);
    Save(state);
}

}  // namespace Quorlin::Device
