#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class Node;
class Text;
class VerticalLayoutGroup;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AfkSpecialOfferController;
class BaseButton;
class DropInstantiator;
struct UIDropData;

/// The comeback offer's window: its bonus ("+40%"), its rewards three to a row, the time left and
/// one buy button with the store's price.
class AfkSpecialOfferWindow : public OfferWindow {
    STAGE_COMPONENT(AfkSpecialOfferWindow)

public:
    static constexpr int DropsPerRow = 3;
    static constexpr float DropSpacingMultiplier = 0.7f;
    /// The bonus shown for a record without a discount.
    static constexpr int NoDiscountPercent = 999;

    /// Fills the window from the comeback offer; without one (or without its record) it stays empty.
    void Load(Core::Callback<void()> onClose);
    void SetText();
    void SetDrops();

    const std::vector<Core::Ref<Stage::HorizontalLayoutGroup>>& Rows() const { return _rows; }

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void ClearOnDestroy(bool restart) override;
    void WriteCountdown(std::int32_t leftSeconds) override;
    void OnPurchaseLock() override { Lock(); }
    void OnPurchaseUnlock() override { Unlock(); }
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;

private:
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnDropRows(const std::vector<UIDropData>& rows);
    void Lock();
    void Unlock();
    void DestroyRows();

    Core::Ref<BaseButton> _buyButton;
    Core::Ref<Stage::Text> _titlePercent;
    Core::Ref<Stage::Text> _endTimer;
    Core::Ref<Stage::VerticalLayoutGroup> _dropLayout;
    Core::Ref<DropInstantiator> _dropInstantiator;
    Core::Ref<Stage::Node> _characterPoint;
    std::string _timerStr;
    Core::Shared<BankLibItem> _bankLibItem;
    Core::Shared<AfkSpecialOfferController> _offer;
    Drops _dropData;
    std::vector<Core::Ref<Stage::HorizontalLayoutGroup>> _rows;
    /// Rows asked for by the last Load; an answer of an earlier one is dropped.
    int _dropsSerial = 0;
    bool _listenersAttached = false;
};

}  // namespace Quorlin::Game
