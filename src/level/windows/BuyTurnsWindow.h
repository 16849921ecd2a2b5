#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BankLibItem;
class SimpleTextButton;
class UIDrop;
struct UIDropData;
struct PurchasingResult;

/// Sells one bank offer of extra turns through the store, with a way on to the bank. Kept ready;
/// only the window itself reopens it.
class BuyTurnsWindow : public Window {
    STAGE_COMPONENT(BuyTurnsWindow)

public:
    /// The store's price text of a bank record; the app sets it (empty shows nothing).
    static inline std::function<std::string(const BankLibItem&)> StorePrice;

    void Load(Core::Shared<BankLibItem> bankItem, Core::Callback<void(const Drops&)> onBuy);
    const std::vector<Core::Ref<UIDrop>>& Cells() const { return _cells; }

    void Bind(Core::Fields& fields) override;
    void Dispose(bool destroyObj) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void FillCells(const std::vector<UIDropData>& rows);
    void SetButtonsLocked(bool locked);
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnBankClick(Core::Ref<BaseButton> button);
    void OnCloseBtnClick(Core::Ref<BaseButton> button);
    void OnPurchaseCompleted(const PurchasingResult& result);
    void DestroyCells();

    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Text> _boostTurnsLabel;
    Core::Ref<Stage::Node> _dropPlace;
    Core::Ref<SimpleTextButton> _buyBtn;
    Core::Ref<BaseButton> _bankBtn;
    Core::Ref<Stage::Text> _moreOffersTextst;
    Core::Ref<Stage::Node> _moneyCellTemplate;  ///< inactive cells inside the template, cloned per reward
    Core::Ref<Stage::Node> _otherCellTemplate;
    std::vector<Core::Ref<UIDrop>> _cells;
    Core::Shared<BankLibItem> _bankItem;
    Drops _drops;
    Core::Callback<void(const Drops&)> _onBuy;
    bool _purchaseSubscribed = false;
    static inline int _lastShowLevel = -1;
};

}  // namespace Quorlin::Game
