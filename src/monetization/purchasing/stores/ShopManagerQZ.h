#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "monetization/purchasing/stores/HuaweiClient.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Button;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class ShopItemQZ;

/// The Huawei test shop: sign-in, the product list and a coin counter. Client answers may come
/// from any thread; they only raise flags, which the frame update handles.
class ShopManagerQZ : public Stage::Component {
    STAGE_COMPONENT(ShopManagerQZ)

public:
    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnSignInClick();
    int Coins() const { return _coinsCount.load(); }
    const std::vector<Core::Ref<ShopItemQZ>>& Items() const { return _items; }
    bool IsSignedIn() const { return _isSignedIn; }

private:
    void OnSignedIn();
    void OnIapAvailable();
    void OnProductsObtained(const std::vector<Huawei::ProductInfoResult>& results);
    void OnBought(const Huawei::ProductInfo& product);

    Core::Ref<Huawei::AccountManager> _accountManager;
    Core::Ref<Huawei::IapManager> _purchaseManager;
    Core::Ref<Stage::Button> _signInButton;
    Core::Ref<Stage::Text> _userText, _coinText;
    Core::Ref<ShopItemQZ> _itemTemplate;
    Core::Ref<Stage::Node> _itemsParent;
    std::vector<std::string> _consumableIds, _nonConsumableIds, _subscriptionIds;

    std::mutex _productsLock;
    std::vector<Huawei::ProductInfo> _productInfos;
    std::vector<Core::Ref<ShopItemQZ>> _items;
    std::atomic<bool> _isSignedIn{false};
    std::atomic<bool> _isProductsObtain{false};
    std::atomic<bool> _isCoinsCountChanged{false};
    bool _signInDone = false;
    // Raised by buy answers, which may come from any thread.
    std::atomic<int> _coinsCount{0};
};

}  // namespace Quorlin::Game
