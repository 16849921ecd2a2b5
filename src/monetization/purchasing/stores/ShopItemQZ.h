/*
 * Declares a shop row that keeps its own copy of the product, so a purchase does not depend on the
 * list it was loaded from.
 */
#pragma once

#include <functional>

#include "base/Ref.h"
#include "monetization/purchasing/stores/HuaweiClient.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// One product row of the Huawei test shop, with its buy button.
class ShopItemQZ : public Stage::Component {
    STAGE_COMPONENT(ShopItemQZ)

public:
    // Load prints these amounts and ShopManagerQZ::OnBought credits them, so the label and the
    // payout stay equal as long as both read the constants.
    static constexpr int ConsumableDrop = 100;
    static constexpr int NonConsumableDrop = 200;

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

    void Load(const Huawei::ProductInfo& product, Core::Ref<Huawei::IapManager> purchaseManager,
              std::function<void(const Huawei::ProductInfo&)> onBuySuccess);
    const Huawei::ProductInfo& Product() const { return _product; }
    void OnBuyClick();

private:
    Core::Ref<Stage::Text> _name, _description, _type, _drop, _price;
    Core::Ref<Stage::Button> _buyButton;
    Core::Ref<Huawei::IapManager> _purchaseManager;
    Huawei::ProductInfo _product;
    // Replaced by each Load; called with the stored product after a successful purchase.
    std::function<void(const Huawei::ProductInfo&)> _onBuySuccess;
};

}  // namespace Quorlin::Game
