/*
 * Builds the report of a store purchase from the caller's values, the bank library and the
 * player's settings. The constructor first looks the product up in BankLibrary and adds arguments
 * only when it is found, so that library has to be loaded before Send is called.
 */
#include "net/server/methods/BillingCallbackRequest.h"

#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"
#include "net/server/GameRequestController.h"
#include "net/server/transport/RequestArguments.h"
#include "player/Player.h"
#include "player/SettingsController.h"

namespace Quorlin::Game {

BillingCallbackRequest::BillingCallbackRequest(const std::string& purchaseToken, const std::string& packageName,
                                               const std::string& storeProductId, std::int32_t bankId,
                                               bool subscription)
    : Request<BillingCallbackResponse>(method, true) {
    const auto test = RequestArguments::Test();
    auto library = BankLibrary::Instance();
    const auto bank = library ? library->GetItemByStoreId(storeProductId) : Core::Shared<BankLibItem>();
    if (!bank) return;
    AddArgument("sku", storeProductId);
    AddArgument("test", test);
    AddWWWArgument("purchaseToken", purchaseToken, true);
    AddArgument("packageName", packageName);
    // A positive id from the caller wins; otherwise the id of the item found by store id is used.
    // With an item of id 12, a bankId of 7 sends "7" and a bankId of 0 sends "12".
    AddArgument("bankId", std::to_string(bankId > 0 ? bankId : bank->id));
    AddArgument("subscription", RequestArguments::Bool(subscription));
    // Stays empty when there is no player or no settings; platformId is still added then, with an
    // empty value.
    std::string mobileId;
    if (auto player = Player::Instance())
        if (auto settings = player->Settings()) mobileId = settings->MobileId();
    AddArgument("platformId", mobileId);
}

Core::Shared<RequestSendProcess<BillingCallbackResponse>> BillingCallbackRequest::Send(
    const std::string& purchaseToken, const std::string& packageName, const std::string& storeProductId,
    std::int32_t bankId, bool subscription) {
    return SendGameRequest<BillingCallbackRequest>(true, purchaseToken, packageName, storeProductId, bankId,
                                                   subscription);
}

}  // namespace Quorlin::Game
