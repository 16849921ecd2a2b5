#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "offers/ui/OfferWindow.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseButton;
class MoneyBoxSpecialOfferController;
class SlicedFilledProgressbar;
class UIGrayscaleShader;

/// The money box's window: how full the box is (a bar with the minimum marked while it fills,
/// the count once full), the buy button with the store price (grey and deaf below the minimum),
/// the remaining time in the offer's last hour, and the help and the bank a tap away. Buying pays
/// what the box held at opening together with the record's own rewards.
class MoneyBoxSpecialOfferWindow : public OfferWindow {
    STAGE_COMPONENT(MoneyBoxSpecialOfferWindow)

public:
    /// The width of the bar the minimum's mark is placed along, and the mark's own offset.
    static constexpr float ProgressWidth = 682;
    static constexpr float AverageLineOffset = 5;
    /// The timer shows only in the offer's last hour.
    static constexpr std::int32_t TimerShowSeconds = 3600;

    /// Fills the window from the money-box offer; throws when the player has none.
    void Load(Core::Callback<void()> onClose);
    void SetProgressbar(float value);

    bool IsMaxCollect() const { return _isMaxCollect; }
    std::int32_t CurrentMoney() const { return _currentMoney; }
    /// What a purchase pays: the record's rewards and the crystals held at opening.
    Drops Goods() const;
    /// The buy button of the content shown.
    Core::Ref<BaseButton> BuyButton() const;

    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void PerformClosed() override;
    void WriteCountdown(std::int32_t leftSeconds) override;
    void OnPurchaseLock() override { Lock(); }
    void OnPurchaseUnlock() override { Unlock(); }
    void OnPurchaseGranting(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result) override;
    void OnPurchased(const Core::Shared<BankLibItem>& bank, const PurchasingResult& result,
                     const Drops& goods) override;

private:
    struct Sale {
        Core::Ref<Stage::Node> sale;
        Core::Ref<Stage::Text> label;
        Core::Ref<Stage::Text> percent;
        Core::Ref<Stage::Node> glow;
    };

    void ApplyLayout();
    void LoadFullContent();
    void LoadNotFullContent();
    void LoadSale(const Sale& sale);
    std::string BuyText();
    void SetTimerY(std::int32_t y);
    /// The button the buy handler goes on: none below the minimum.
    Core::Ref<BaseButton> WiredBuyButton() const;
    void Lock();
    void Unlock();
    void OnBuyClick(Core::Ref<BaseButton> button);
    void OnClick_InfoBtn(Core::Ref<BaseButton> button);
    void OnHardCurrencyPanelClick(Core::Ref<BaseButton> button);
    void OnNotOpenBankWindowDone();
    void BankWindowOnClosed();
    void OnWindowOpened(Core::Ref<BaseWindow> window);
    /// Back from the bank, the window listens again only while it is still up.
    bool IsShowing() const;

    Core::Ref<BaseButton> _infoBtn;
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Node> _titleGroup;
    Core::Ref<Stage::Node> _background;
    Core::Ref<Stage::Node> _content;
    Core::Ref<Stage::Node> _decorContent;
    Core::Ref<Stage::Node> _characterProjection;
    Core::Ref<Stage::Node> _timer;
    Core::Ref<Stage::Text> _timerText;

    Core::Ref<Stage::Node> _notFullContent;
    Core::Ref<Stage::Node> _averageLine;
    Core::Ref<SlicedFilledProgressbar> _progressbar;
    Core::Ref<Stage::Text> _minLabel;
    Core::Ref<Stage::Text> _maxLabel;
    Core::Ref<Stage::Text> _currentNotFullLabel;
    Core::Ref<Stage::Text> _descriptionNotFull;
    Core::Ref<BaseButton> _buyBtnNotFull;
    Core::Ref<UIGrayscaleShader> _grayscale;
    std::int32_t _timerYPosNotFull = 0;
    Core::Ref<Stage::Node> _saleNotFull;
    Core::Ref<Stage::Text> _saleLabelNotFull;
    Core::Ref<Stage::Text> _salePercentNotFull;
    Core::Ref<Stage::Animator> _notFullAniml;
    Core::Ref<Stage::Node> _notFullSaleGlow;

    Core::Ref<Stage::Node> _fullContent;
    Core::Ref<Stage::Text> _currentFullLabel;
    Core::Ref<Stage::Text> _descriptionFull;
    Core::Ref<BaseButton> _buyBtnFull;
    std::int32_t _timerYPosFull = 0;
    Core::Ref<Stage::Node> _saleFull;
    Core::Ref<Stage::Text> _saleLabelFull;
    Core::Ref<Stage::Text> _salePercentFull;
    Core::Ref<Stage::Animator> _fullAniml;
    Core::Ref<Stage::Node> _fullSaleGlow;

    float _verticalTitleGroupYPosition = 0;
    glm::vec2 _verticalTitleGroupSize{0};
    float _verticalBackgroundScale = 1;
    float _verticalBackgroundYPosition = 0;
    float _verticalBackgroundHeight = 0;
    float _verticalContentScale = 1;
    float _horizontalTitleGroupYPosition = 0;
    glm::vec2 _horizontalTitleGroupSize{0};
    float _horizontalBackgroundScale = 1;
    float _horizontalBackgroundYPosition = 0;
    float _horizontalBackgroundHeight = 0;
    float _horizontalContentScale = 1;

    Core::Shared<MoneyBoxSpecialOfferController> _offer;
    float _progressCoef = 0;
    std::int32_t _currentMoney = 0;
    Core::Shared<BankLibItem> _bankLibItem;
    std::int32_t _minCount = 0;
    std::int32_t _maxCount = 0;
    Drops _dropData;
    Core::Ref<BaseWindow> _bankWindow;
    bool _isMaxCollect = false;
    bool _timerShowed = false;
    bool _listenersAttached = false;
};

}  // namespace Quorlin::Game
