/*
 * Runs the shop as a chain of client calls: a click signs in, success checks that purchasing is
 * available, and that success asks for the products. The answers touch no scene objects; they
 * store data and raise atomic flags. OnUpdate picks the flags up on the next frame, writes the
 * texts and builds the rows. A purchase in a row comes back through OnBought and takes the same
 * path to the coin text.
 */
#include "monetization/purchasing/stores/ShopManagerQZ.h"

#include "framework/Debug.h"
#include "monetization/purchasing/stores/ShopItemQZ.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ShopManagerQZ);

void ShopManagerQZ::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _accountManager, _purchaseManager, _signInButton, _userText, _coinText, _itemTemplate, _itemsParent,
           _consumableIds, _nonConsumableIds, _subscriptionIds);
}

void ShopManagerQZ::OnCreated() {
    if (_userText) _userText->SetText("Not logged");
    if (_signInButton) _signInButton->OnClick.Add(this, &ShopManagerQZ::OnSignInClick);
}

void ShopManagerQZ::OnDestroy() {
    if (_signInButton) _signInButton->OnClick.Remove(this, &ShopManagerQZ::OnSignInClick);
}

void ShopManagerQZ::OnSignInClick() {
    if (!_accountManager) {
        Core::Debug::LogError("[ShopManagerQZ]: NO ACCOUNT MANAGER IN SHOP");
        return;
    }
    // The answers hold this ref and test it before use, because they may arrive much later than
    // the click.
    Core::Ref<ShopManagerQZ> self(this);
    _accountManager->SignIn(
        [self](const std::string&) {
            if (self) self->OnSignedIn();
        },
        [](const Huawei::Failure& failure) {
            Core::Debug::LogError("[ShopManagerQZ]: SignIn failed. " + failure.wrappedExceptionMessage + "\n" +
                                  failure.wrappedCauseMessage);
        });
}

void ShopManagerQZ::OnSignedIn() {
    Core::Debug::Log("[ShopManagerQZ]: OnSignedIn");
    // Only the flag is set here; OnUpdate writes the label. It is raised before the manager test,
    // so a shop without a purchase manager still shows the player as logged.
    _isSignedIn = true;
    if (!_purchaseManager) {
        Core::Debug::LogError("[ShopManagerQZ]: NO IAP MANAGER IN SHOP");
        return;
    }
    Core::Ref<ShopManagerQZ> self(this);
    _purchaseManager->CheckIapAvailability(
        [self] {
            if (self) self->OnIapAvailable();
        },
        [](const Huawei::Failure& failure) {
            Core::Debug::LogError("[ShopManagerQZ]: IAP check failed. " + failure.wrappedExceptionMessage);
        });
}

void ShopManagerQZ::OnIapAvailable() {
    Core::Debug::Log("[ShopManagerQZ]: OnCheckIapAvailabilitySuccess");
    Core::Ref<ShopManagerQZ> self(this);
    // No null test is needed at this point: OnSignedIn, the one caller, has already tested
    // _purchaseManager.
    _purchaseManager->ObtainProductInfo(
        _consumableIds, _nonConsumableIds, _subscriptionIds,
        [self](const std::vector<Huawei::ProductInfoResult>& results) {
            if (self) self->OnProductsObtained(results);
        },
        [](const Huawei::Failure& failure) {
            Core::Debug::LogError("[ShopManagerQZ]: IAP ObtainProductInfo failed. " + failure.wrappedExceptionMessage);
        });
}

void ShopManagerQZ::OnProductsObtained(const std::vector<Huawei::ProductInfoResult>& results) {
    Core::Debug::Log("[ShopManagerQZ]: OnObtainProductInfoSuccess");
    if (results.empty()) {
        Core::Debug::LogError("[ShopManagerQZ]: Product info result is null!");
        return;
    }
    // Flattens the results into one list: two results with 3 and 1 products add 4 entries. The
    // lock guards the list against OnUpdate taking it at the same moment.
    std::lock_guard hold(_productsLock);
    for (const auto& result : results)
        for (const auto& info : result.productInfoList) _productInfos.push_back(info);
    // Raised after the entries are in, so a frame that sees the flag also finds the products.
    _isProductsObtain = true;
}

void ShopManagerQZ::OnBought(const Huawei::ProductInfo& product) {
    // The total changes before the flag goes up, so the frame that clears the flag reads the new
    // sum. From 0, a consumable gives 100 and a non-consumable after it 300; other types add
    // nothing.
    if (product.priceType == Huawei::PriceTypeConsumable) _coinsCount += ShopItemQZ::ConsumableDrop;
    if (product.priceType == Huawei::PriceTypeNonConsumable) _coinsCount += ShopItemQZ::NonConsumableDrop;
    _isCoinsCountChanged = true;
}

void ShopManagerQZ::OnUpdate() {
    // _signInDone makes this run once, however often the sign-in succeeds.
    if (_isSignedIn && !_signInDone) {
        _signInDone = true;
        Core::Debug::Log("[ShopManagerQZ]: OnSignInDoneHandler");
        if (_userText) _userText->SetText("Logged");
    }
    // The exchange clears the flag before the work, so a batch that arrives during the loop raises
    // it again for the next frame.
    if (_isProductsObtain.exchange(false)) {
        Core::Debug::Log("[ShopManagerQZ]: OnProductsObtainDoneHandler");
        std::vector<Huawei::ProductInfo> infos;
        {
            std::lock_guard hold(_productsLock);
            // Takes the list out under the lock and builds rows after releasing it, so client
            // threads do not wait for cloning. The clear gives the moved-from vector a known empty
            // state.
            infos = std::move(_productInfos);
            _productInfos.clear();
        }
        Core::Ref<ShopManagerQZ> self(this);
        for (const auto& info : infos) {
            if (!_itemTemplate) break;
            auto node = _itemTemplate->GetNode().Clone(_itemsParent);
            auto item = node ? node->GetComponent<ShopItemQZ>() : Core::Ref<ShopItemQZ>();
            if (!item) continue;
            node->SetActive(true);
            item->Load(info, _purchaseManager, [self](const Huawei::ProductInfo& product) {
                if (self) self->OnBought(product);
            });
            // Rows are appended, so a later product answer adds to those already listed.
            _items.push_back(item);
        }
    }
    if (_isCoinsCountChanged.exchange(false)) {
        Core::Debug::Log("[ShopManagerQZ]: OnCoinsCountChangedHandler");
        if (_coinText) _coinText->SetText(std::to_string(_coinsCount.load()));
    }
}

}  // namespace Quorlin::Game
