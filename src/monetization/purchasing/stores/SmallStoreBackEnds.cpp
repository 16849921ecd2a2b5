/*
 * Implements the stores that have no billing client behind them. They report themselves
 * initialized from the start, and most of their calls just write a log line. Two differ: the
 * editor store answers a purchase with a success event, and the web store keeps the product list
 * and can look a product up by code.
 */
#include "monetization/purchasing/stores/SmallStoreBackEnds.h"

#include <algorithm>

#include "framework/Debug.h"
#include "monetization/purchasing/BillingProduct.h"
#include "monetization/purchasing/PurchasingEvents.h"

namespace Quorlin::Game {

void EditorInApp::Initialize(const std::vector<Core::Shared<BillingProduct>>&) {
    Core::Debug::Log("Initialize is not implemented in the Editor");
}

// Raises the success event before returning, so purchase listeners can be tried without a store.
// The event carries only the StoreId.
void EditorInApp::InitiatePurchase(const BillingProduct& product) {
    EditorSuccessPurchase args;
    args.StoreId = product.StoreId;
    Events::Instance().CallOnSuccessPurchase(args);
}

void EditorInApp::RestorePurchases() { Core::Debug::Log("RestorePurchases is not implemented in the Editor"); }

void EditorInApp::ConfirmPendingPurchase(const std::string&) {
    Core::Debug::Log("ConfirmPendingPurchase is not implemented in the Editor");
}

void FbGameroomInApp::Initialize(const std::vector<Core::Shared<BillingProduct>>&) {
    Core::Debug::Log("Initialize is not implemented in the Facebook gameroom");
}

void FbGameroomInApp::RestorePurchases() {
    Core::Debug::Log("RestorePurchases is not implemented in the Facebook gameroom");
}

void FbGameroomInApp::ConfirmPendingPurchase(const std::string&) {
    Core::Debug::Log("ConfirmPendingPurchase is not implemented in the Facebook gameroom");
}

Core::Shared<BillingProduct> FbWebInApp::FindByCode(const std::string& code) const {
    // Null entries are skipped, and the first match wins when two products share a code.
    auto found = std::find_if(_products.begin(), _products.end(), [&](const Core::Shared<BillingProduct>& product) {
        return product && product->Code == code;
    });
    return found == _products.end() ? Core::Shared<BillingProduct>() : *found;
}

void FbWebInApp::InitiatePurchase(const BillingProduct& product) { (void)FindByCode(product.Code); }

// The Mac and Windows classes share these bodies; the constructor's name completes the message, as
// in "Initialize is not implemented in Mac".
void PlatformStubInApp::Initialize(const std::vector<Core::Shared<BillingProduct>>&) {
    Core::Debug::Log("Initialize is not implemented in " + _platform);
}

void PlatformStubInApp::InitiatePurchase(const BillingProduct&) {
    Core::Debug::Log("InitiatePurchase is not implemented in " + _platform);
}

void PlatformStubInApp::RestorePurchases() { Core::Debug::Log("RestorePurchases is not implemented in " + _platform); }

void PlatformStubInApp::ConfirmPendingPurchase(const std::string&) {
    Core::Debug::Log("ConfirmPendingPurchase is not implemented in " + _platform);
}

}  // namespace Quorlin::Game
