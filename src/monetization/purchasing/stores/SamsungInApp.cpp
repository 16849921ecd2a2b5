/*
 * Takes the Samsung client through its start sequence and its payments, and reports payment
 * results on the events bus. Initialize asks for the product details, their answer asks for the
 * owned list, and that answer consumes each item still owned. A successful payment raises its
 * event and is then consumed at once. Because consumption happens here, ConfirmPendingPurchase
 * only logs.
 */
#include "monetization/purchasing/stores/SamsungInApp.h"

#include "framework/Debug.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"

namespace Quorlin::Game {

void SamsungInApp::Initialize(const std::vector<Core::Shared<BillingProduct>>& products) {
    Core::Debug::Log("Initialize SamsungInApp");
    // The mode is set before the first request, test mode in debug builds and production
    // otherwise.
    _client->SetOperationMode(Core::Debug::isDebugBuild() ? SamsungIapClient::OperationModeTest
                                                          : SamsungIapClient::OperationModeProduction);
    std::vector<std::string> ids;
    // Null entries are skipped, so the id list can be shorter than `products`.
    for (const auto& product : products)
        if (product) ids.push_back(product->StoreId);
    // Set before the request because the client answers within the call: the details and
    // owned-list steps run before GetProductsDetails returns. The flag says that the start was
    // requested, not that the store knows any product.
    _initialized = true;
    _client->GetProductsDetails(ids, Core::Callback<void(const std::vector<SamsungIapClient::ProductVo>&)>(
                                         this, &SamsungInApp::OnComplete_GetProductsDetails));
}

void SamsungInApp::OnComplete_GetProductsDetails(const std::vector<SamsungIapClient::ProductVo>& details) {
    Core::Debug::Log("OnComplete_GetProductsDetails SamsungInApp");
    _products = details;
    // Asked for only now, because GetProductsDetails is what gives the client its store; before
    // that the owned list answers with an error.
    _client->GetOwnedList(
        SamsungIapClient::ItemTypeAll,
        Core::Callback<void(bool, const std::vector<SamsungIapClient::OwnedProductVo>&, const std::string&)>(
            this, &SamsungInApp::OnComplete_GetOwnedList));
}

void SamsungInApp::OnComplete_GetOwnedList(bool ok, const std::vector<SamsungIapClient::OwnedProductVo>& owned,
                                           const std::string& error) {
    if (!ok) {
        Core::Debug::LogWarning("Error OnComplete_GetOwnedList SamsungInApp, errorString: " + error);
        return;
    }
    Core::Debug::Log("SamsungInApp OnComplete_GetOwnedList ownedProductsAmount: " + std::to_string(owned.size()));
    // `owned` is a list the client built for this answer, so consuming, which erases from the
    // client's own map, does not disturb the loop.
    for (const auto& item : owned) Consume(item.purchaseId);
}

// Sends an empty pass-through text and returns no result; the outcome arrives in
// OnComplete_Payment.
void SamsungInApp::InitiatePurchase(const BillingProduct& product) {
    Core::Debug::LogFormat("InitiatePurchase StoreId={0} SamsungInApp", product.StoreId);
    _client->StartPayment(
        product.StoreId, "",
        Core::Callback<void(bool, const SamsungIapClient::PurchasedVo&, const std::string&, std::int32_t)>(
            this, &SamsungInApp::OnComplete_Payment));
}

void SamsungInApp::OnComplete_Payment(bool ok, const SamsungIapClient::PurchasedVo& purchase, const std::string& error,
                                      std::int32_t code) {
    Core::Debug::Log("OnComplete_Payment SamsungInApp");
    if (!ok) {
        Core::Debug::LogFormat("ErrorPurchase SamsungInApp, errorString:{0} errorCode:{1} ", error, code);
        // The event is built without the error or its code, so the log line above is where the
        // reason can be found.
        Events::Instance().CallOnErrorPurchase(SamsungErrorPurchase());
        return;
    }
    Core::Debug::Log("SuccessPurchase SamsungInApp");
    // Listeners hear of the purchase while the item is still owned. Consuming first would complete
    // the transaction with the store before anyone was told.
    Events::Instance().CallOnSuccessPurchase(SamsungSuccessPurchase());
    Core::Debug::Log("SamsungInApp ConsumePurchasedItems: " + purchase.purchaseId);
    Consume(purchase.purchaseId);
}

// The client accepts a comma-separated list, but both callers here pass a single id, so the answer
// is either that id or a failure.
void SamsungInApp::Consume(const std::string& purchaseIds) {
    _client->ConsumePurchasedItems(purchaseIds,
                                   Core::Callback<void(bool, const std::vector<std::string>&, const std::string&)>(
                                       this, &SamsungInApp::OnComplete_ConsumePurchased));
}

// The outcome is only logged: a failed consumption is not tried again here and raises no event.
void SamsungInApp::OnComplete_ConsumePurchased(bool ok, const std::vector<std::string>& consumedIds,
                                               const std::string& error) {
    Core::Debug::Log("OnComplete_ConsumePurchased SamsungInApp");
    if (!ok) {
        Core::Debug::LogWarning("Error OnComplete_ConsumePurchased SamsungInApp, errorString: " + error);
        return;
    }
    for (const auto& id : consumedIds) Core::Debug::Log("SamsungInApp OnComplete_ConsumePurchased with id " + id);
}

void SamsungInApp::RestorePurchases() { Core::Debug::Log("RestorePurchases is not implemented in the Samsung Store"); }

void SamsungInApp::ConfirmPendingPurchase(const std::string&) {
    Core::Debug::Log("ConfirmPendingPurchase is not implemented in the Samsung Store");
}

}  // namespace Quorlin::Game
