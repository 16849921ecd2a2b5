// The verbs of the store stand-in: a purchase paid at the store that the game never heard of, as a
// game stopped between the payment and the grant leaves it.
#include <cstdlib>

#include "base/Ref.h"
#include "device/desktop/DesktopStore.h"
#include "device/desktop/StandInDialogs.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankLibrary.h"

namespace Quorlin::Game::Drive {
namespace {

std::string StoreIdOf(const std::string& word) {
    char* end = nullptr;
    const long id = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') throw ScriptError("a bank id is a number: " + word);
    auto library = BankLibrary::Instance();
    if (!library) throw ScriptError("the bank library is not loaded yet");
    auto bank = library->GetItem(static_cast<std::int32_t>(id));
    if (!bank || bank->StoreIdentifier().empty()) throw ScriptError("no bank record " + word + " sells a product");
    return bank->StoreIdentifier();
}

// A store of its own, on the same data folder, takes the payment: the transaction is written to
// the stand-in's file as a real payment writes it, and the game's own store hears nothing of it
// until its next start delivers it.
DRIVE_VERB("store plant", "store plant BANK_ID", 1, 1, [](Session& session, const Words& words) {
    const auto storeId = StoreIdOf(words[0]);
    auto store = Core::MakeShared<Device::DesktopStore>();
    Device::StoreSdk::Listener listener;
    listener.onInitialized = Core::Callback<void()>::Unowned([] {});
    listener.onInitializeFailed = Core::Callback<void(Device::StoreSdk::InitFailure, const std::string&)>::Unowned(
        [](Device::StoreSdk::InitFailure, const std::string&) {});
    listener.onPurchaseFailed =
        Core::Callback<void(const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure)>::Unowned(
            [](const Device::StoreSdk::Product&, Device::StoreSdk::PurchaseFailure) {});
    store->Initialize({{storeId, Device::StoreSdk::ProductType::Consumable}}, std::move(listener));
    const auto before = store->Kept().size();
    Device::StandInDialogs::Script(Device::DesktopStore::DialogSdk, "pay");
    store->InitiatePurchase(storeId, "");
    Device::StandInDialogs::Pump();
    if (store->Kept().size() != before + 1) throw ScriptError("the store kept no paid transaction of " + storeId);
    session.Step();
});

DRIVE_SETUP_VERB("expect store", "expect store kept COUNT", 2, 2, [](Session&, const Words& words) {
    if (words[0] != "kept") throw ScriptError("usage: expect store kept COUNT");
    const auto kept = Device::DesktopStore().Kept().size();
    if (std::to_string(kept) != words[1])
        throw ScriptError("the store keeps " + std::to_string(kept) + " unconfirmed transactions");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
