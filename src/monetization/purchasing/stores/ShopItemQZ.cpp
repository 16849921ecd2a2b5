/*
 * Fills one shop row from a Huawei product and turns a click on its button into a purchase. Load
 * stores the product, the purchase manager and the success listener, and OnBuyClick uses all
 * three, so a click before Load does nothing. After a paid purchase the row asks the manager to
 * consume it and then tells the listener.
 */
#include "monetization/purchasing/stores/ShopItemQZ.h"

#include "framework/Debug.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(ShopItemQZ);

void ShopItemQZ::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _name, _description, _type, _drop, _price, _buyButton);
}

void ShopItemQZ::OnDestroy() {
    // Unhooks the handler Load added, so the button keeps no callback to a destroyed row.
    if (_buyButton) _buyButton->OnClick.Remove(this, &ShopItemQZ::OnBuyClick);
}

void ShopItemQZ::Load(const Huawei::ProductInfo& product, Core::Ref<Huawei::IapManager> purchaseManager,
                      std::function<void(const Huawei::ProductInfo&)> onBuySuccess) {
    Core::Debug::Log("[ShopItemQZ]: Loading item " + product.productId);
    _product = product;
    _purchaseManager = std::move(purchaseManager);
    _onBuySuccess = std::move(onBuySuccess);
    if (_name) _name->SetText(product.productName);
    if (_description) _description->SetText(product.productDesc);
    if (_price) _price->SetText(product.price);
    // Any other price type, such as a subscription, leaves the type and drop texts as they were.
    if (product.priceType == Huawei::PriceTypeConsumable) {
        if (_type) _type->SetText("Consumable");
        if (_drop) _drop->SetText(std::to_string(ConsumableDrop));
    } else if (product.priceType == Huawei::PriceTypeNonConsumable) {
        if (_type) _type->SetText("Non consumable");
        if (_drop) _drop->SetText(std::to_string(NonConsumableDrop));
    }
    if (_buyButton) {
        // Load may run again on the same row; removing first keeps a single handler, so one click
        // starts one purchase.
        _buyButton->OnClick.Remove(this, &ShopItemQZ::OnBuyClick);
        _buyButton->OnClick.Add(this, &ShopItemQZ::OnBuyClick);
    }
}

void ShopItemQZ::OnBuyClick() {
    if (!_purchaseManager) return;
    auto manager = _purchaseManager;
    // The success lambda holds refs instead of a raw this, and tests them when the answer arrives.
    Core::Ref<ShopItemQZ> self(this);
    _purchaseManager->BuyProduct(
        _product, "test",
        [self, manager](const Huawei::PurchaseResultInfo& purchase) {
            // Consumption is only requested here; the listener is told without waiting for its
            // result.
            if (manager) manager->ConsumePurchase(purchase);
            if (self && self->_onBuySuccess) self->_onBuySuccess(self->_product);
        },
        [](std::int32_t code) {
            // Failures end in the log: the listener is not called, so no coins are added.
            switch (code) {
                case Huawei::OrderStateCanceled:
                    Core::Debug::Log("[ShopItemQZ]: User cancel payment");
                    break;
                case Huawei::OrderProductOwned:
                    Core::Debug::Log("[ShopItemQZ]: Product owned");
                    break;
                case Huawei::OrderStateFailed:
                    Core::Debug::Log("[ShopItemQZ]: order payment failed");
                    break;
                default:
                    Core::Debug::Log("[ShopItemQZ:] BuyProduct ERROR" + std::to_string(code));
                    break;
            }
        });
}

}  // namespace Quorlin::Game
