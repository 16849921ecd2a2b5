#include "monetization/purchasing/AppPurchasingUtil.h"

#include <optional>

#include "device/sdks/StoreSdk.h"
#include "framework/Debug.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "monetization/purchasing/GamePurchasingService.h"
#include "monetization/purchasing/stores/EngineInApp.h"

namespace Quorlin::Game {

namespace {

bool logCurrency = true;

std::optional<Device::StoreSdk::Product> StoreProduct(const BankLibItem& item) {
    auto service = GamePurchasingService::Instance();
    if (!service || !service->IsInitialized()) return std::nullopt;
    auto inApp = service->InApp();
    auto store = inApp ? inApp->StoreController() : Core::Shared<Device::StoreSdk>();
    return store ? store->FindProduct(item.StoreIdentifier()) : std::nullopt;
}

bool StoreReady() {
    auto service = GamePurchasingService::Instance();
    return service && service->IsInitialized();
}

}  // namespace

void AppPurchasingUtil::Reset() { logCurrency = true; }

std::string AppPurchasingUtil::GetStoreLocalizedPrice(const BankLibItem& item) {
    if (!StoreReady()) return "$0";
    auto product = StoreProduct(item);
    if (!product) return "unavailable";
    auto library = ControlLibrary::Instance();
    auto control = library ? library->Client() : Core::Shared<ControlClient>();
    if (control && control->logCurrency && logCurrency) {
        Core::Debug::LogError("LocalizedPriceString: " + product->localizedPriceString);
        logCurrency = false;
    }
    return product->localizedPriceString;
}

float AppPurchasingUtil::GetStoreLocalizedPriceNumber(const BankLibItem& item) {
    auto product = StoreProduct(item);
    return product ? static_cast<float>(product->localizedPrice) : 0;
}

}  // namespace Quorlin::Game
