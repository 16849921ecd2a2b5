/*
 * Shows the money box offer, sells it and keeps its listeners in step with the bank window and the
 * purchase. Load takes a snapshot of the offer's count and the bank record's limits, then fills
 * either the full or the not-full content, and later steps pick their button, animator and glow by
 * that same choice. A purchase passes through OnBuyClick, then OnPurchaseGranting, which marks the
 * offer bought, and OnPurchased, which shows the goods and closes the window. Listeners are
 * guarded by one flag, while Lock and Unlock change only the buy click and the frame's own
 * listeners.
 */
#include "offers/ui/moneybox/MoneyBoxSpecialOfferWindow.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "framework/game/TimeUtil.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/shop/BankLibItem.h"
#include "library/records/shop/BankType.h"
#include "monetization/purchasing/AppPurchasingUtil.h"
#include "net/analytics/GamePlaceTag.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/WhenClosed.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/SlicedFilledProgressbar.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/widgets/effects/UIGrayscaleShader.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

STAGE_REGISTER(MoneyBoxSpecialOfferWindow);

namespace {

constexpr const char* kIdleState = "idle";
// The description, the full description and the sale label, by their index in `textLocales`.
constexpr std::size_t kNotFullText = 0;
constexpr std::size_t kFullText = 1;
constexpr std::size_t kSaleText = 2;

// Gives an empty reference for a missing node, so callers need a single check.
Core::Ref<Stage::RectTransform> Rect(const Core::Ref<Stage::Node>& node) {
    return node ? node->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
}

}  // namespace

void MoneyBoxSpecialOfferWindow::Bind(Core::Fields& fields) {
    OfferWindow::Bind(fields);
    FIELDS(fields, _infoBtn, _title, _titleGroup, _background, _content, _decorContent, _characterProjection, _timer,
           _timerText);
    FIELDS(fields, _notFullContent, _averageLine, _progressbar, _minLabel, _maxLabel, _currentNotFullLabel,
           _descriptionNotFull, _buyBtnNotFull, _grayscale, _timerYPosNotFull, _saleNotFull, _saleLabelNotFull,
           _salePercentNotFull, _notFullAniml, _notFullSaleGlow);
    FIELDS(fields, _fullContent, _currentFullLabel, _descriptionFull, _buyBtnFull, _timerYPosFull, _saleFull,
           _saleLabelFull, _salePercentFull, _fullAniml, _fullSaleGlow);
    FIELDS(fields, _verticalTitleGroupYPosition, _verticalTitleGroupSize, _verticalBackgroundScale,
           _verticalBackgroundYPosition, _verticalBackgroundHeight, _verticalContentScale,
           _horizontalTitleGroupYPosition, _horizontalTitleGroupSize, _horizontalBackgroundScale,
           _horizontalBackgroundYPosition, _horizontalBackgroundHeight, _horizontalContentScale);
}

void MoneyBoxSpecialOfferWindow::Load(Core::Callback<void()> onClose) {
    ApplyLayout();
    if (!BindOffer(BankType::MoneyBox) || !OfferAs<MoneyBoxSpecialOfferController>())
        throw std::runtime_error("LoadMoneyBoxWindow: offerData is null");
    KeepCloseCallback(std::move(onClose));
    // The static cast relies on the OfferAs check above, which has already established the offer's
    // type.
    _offer = Core::Shared<MoneyBoxSpecialOfferController>(
        std::static_pointer_cast<MoneyBoxSpecialOfferController>(Offer().Std()));
    _bankLibItem = MainBankItem();
    SetText(_title, _bankLibItem->title);
    SetTitle(_bankLibItem->title);
    _maxCount = _bankLibItem->maxCurrency;
    _minCount = _bankLibItem->minCurrency;
    // A record without a capacity shows an empty bar rather than dividing by nothing.
    _progressCoef = _maxCount > 0 ? 1.0f / static_cast<float>(_maxCount) : 0.0f;
    // Read once: the labels, the bar, the buy button's state and the goods all use this number,
    // even if the box's count changes while the window is open.
    _currentMoney = _offer->CollectedCrystalCount();
    SetShown(_timer, false);
    _timerShowed = false;
    ResetCountdown();
    // A count equal to the capacity is already full. WiredBuyButton depends on this flag and on
    // the counts, so they must be set before listeners are attached.
    _isMaxCollect = _currentMoney >= _maxCount;
    if (_isMaxCollect)
        LoadFullContent();
    else
        LoadNotFullContent();
    _dropData = Drops(_bankLibItem->drop);
}

// Writes absolute values for the current orientation, so applying it again to a reused window does
// not add up.
void MoneyBoxSpecialOfferWindow::ApplyLayout() {
    const bool vertical = Core::ScreenUtil::IsVertical();
    SetShown(_decorContent, vertical);
    if (auto rect = Rect(_titleGroup)) {
        // Only y comes from the layout; x stays as it was.
        rect->SetAnchoredPosition(
            {rect->AnchoredPosition().x, vertical ? _verticalTitleGroupYPosition : _horizontalTitleGroupYPosition});
        rect->SetSizeDelta(vertical ? _verticalTitleGroupSize : _horizontalTitleGroupSize);
    }
    if (auto rect = Rect(_background)) {
        rect->SetAnchoredPosition(
            {rect->AnchoredPosition().x, vertical ? _verticalBackgroundYPosition : _horizontalBackgroundYPosition});
        rect->SetSizeDelta({rect->SizeDelta().x, vertical ? _verticalBackgroundHeight : _horizontalBackgroundHeight});
        _background->SetLocalScale(glm::vec3(vertical ? _verticalBackgroundScale : _horizontalBackgroundScale));
    }
    if (_content) _content->SetLocalScale(glm::vec3(vertical ? _verticalContentScale : _horizontalContentScale));
}

// Needs _bankLibItem, so Load sets the record before it fills either content.
std::string MoneyBoxSpecialOfferWindow::BuyText() {
    return Locale().doggyBank.buyBtn + " " + AppPurchasingUtil::GetStoreLocalizedPrice(*_bankLibItem);
}

// The x is reset to 0, and the two contents differ only in the timer's height.
void MoneyBoxSpecialOfferWindow::SetTimerY(std::int32_t y) {
    if (auto rect = Rect(_timer)) rect->SetAnchoredPosition({0, static_cast<float>(y)});
}

void MoneyBoxSpecialOfferWindow::LoadFullContent() {
    SetShown(_fullContent, true);
    SetShown(_notFullContent, false);
    SetText(_descriptionFull, _bankLibItem->TextLocale(kFullText));
    SetText(_currentFullLabel, std::to_string(_currentMoney));
    SetButtonLabel(_buyBtnFull, BuyText());
    SetTimerY(_timerYPosFull);
    LoadSale({_saleFull, _saleLabelFull, _salePercentFull, _fullSaleGlow});
}

void MoneyBoxSpecialOfferWindow::LoadNotFullContent() {
    // Starts grey; the colour returns below once the minimum is known to be reached.
    if (_grayscale) _grayscale->SetAmount(1);
    SetShown(_notFullContent, true);
    SetShown(_fullContent, false);
    SetText(_descriptionNotFull, _bankLibItem->TextLocale(kNotFullText));
    SetText(_minLabel, std::to_string(_minCount));
    SetText(_maxLabel, std::to_string(_maxCount));
    SetText(_currentNotFullLabel, std::to_string(_currentMoney));
    SetButtonLabel(_buyBtnNotFull, BuyText());
    if (auto rect = Rect(_averageLine)) {
        // With a minimum of 300 and a capacity of 1200 the share is 0.25, and the mark's x becomes
        // 0.25 * 682 - 5 = 165.5.
        const float share = static_cast<float>(_minCount) * _progressCoef;
        rect->SetAnchoredPosition({share * ProgressWidth - AverageLineOffset, rect->AnchoredPosition().y});
    }
    SetTimerY(_timerYPosNotFull);
    SetProgressbar(static_cast<float>(_currentMoney));
    // Same test as in WiredBuyButton, so the button is grey exactly when it has no buy handler; a
    // count equal to the minimum can be bought.
    if (_currentMoney >= _minCount && _grayscale) _grayscale->SetAmount(0);
    LoadSale({_saleNotFull, _saleLabelNotFull, _salePercentNotFull, _notFullSaleGlow});
}

void MoneyBoxSpecialOfferWindow::LoadSale(const Sale& sale) {
    // Without a discount the sale node is hidden and its texts are left untouched.
    const bool onSale = _bankLibItem->discount > 0;
    SetShown(sale.sale, onSale);
    if (!onSale) return;
    SetText(sale.label, _bankLibItem->TextLocale(kSaleText));
    SetText(sale.percent, std::to_string(_bankLibItem->discount) + "%");
    // AnimateHide switches the glow off, so a window loaded again has to switch it back on.
    SetShown(sale.glow, true);
}

// Takes a crystal count, not a share: 300 of a capacity of 1200 sets the bar to 0.25.
void MoneyBoxSpecialOfferWindow::SetProgressbar(float value) {
    if (_progressbar) _progressbar->SetValue(_progressCoef * value);
}

// The crystals go into a local Drops, because adding them to _dropData would pile them up with
// each call.
Drops MoneyBoxSpecialOfferWindow::Goods() const {
    Drops goods = _dropData;
    goods.AddToDrops(MoneyBoxSpecialOfferController::CreateCrystalsDrop(_currentMoney));
    return goods;
}

Core::Ref<BaseButton> MoneyBoxSpecialOfferWindow::BuyButton() const {
    return _isMaxCollect ? _buyBtnFull : _buyBtnNotFull;
}

// Differs from BuyButton in the not-full content, where a count below the minimum gives no button;
// with a minimum of 300, a count of 299 gives none and 300 gives _buyBtnNotFull.
Core::Ref<BaseButton> MoneyBoxSpecialOfferWindow::WiredBuyButton() const {
    if (_isMaxCollect) return _buyBtnFull;
    return _currentMoney >= _minCount ? _buyBtnNotFull : Core::Ref<BaseButton>();
}

void MoneyBoxSpecialOfferWindow::ReloadContent() {
    // A reused window: its listeners went with its last closing.
    AttachListeners();
    OfferWindow::ReloadContent();
}

void MoneyBoxSpecialOfferWindow::AttachListeners() {
    // Several paths lead here, among them a reload and the return from the bank; the flag keeps a
    // second call from doubling the handlers.
    if (_listenersAttached) return;
    _listenersAttached = true;
    if (auto panel = HardPanel()) panel->AddClickListener(this, &MoneyBoxSpecialOfferWindow::OnHardCurrencyPanelClick);
    if (_infoBtn) _infoBtn->AddClickListener(this, &MoneyBoxSpecialOfferWindow::OnClick_InfoBtn);
    if (auto manager = WindowManager::Instance())
        manager->OnWindowOpenedEvent.Add(this, &MoneyBoxSpecialOfferWindow::OnWindowOpened);
    if (auto button = WiredBuyButton()) button->AddClickListener(this, &MoneyBoxSpecialOfferWindow::OnBuyClick);
    OfferWindow::AttachListeners();
}

void MoneyBoxSpecialOfferWindow::DetachListeners() {
    // Cleared without a check, so the next AttachListeners does its full work whatever the state
    // was.
    _listenersAttached = false;
    if (auto panel = HardPanel())
        panel->RemoveClickListener(this, &MoneyBoxSpecialOfferWindow::OnHardCurrencyPanelClick);
    if (_infoBtn) _infoBtn->RemoveClickListener(this, &MoneyBoxSpecialOfferWindow::OnClick_InfoBtn);
    if (auto manager = WindowManager::Instance())
        manager->OnWindowOpenedEvent.Remove(this, &MoneyBoxSpecialOfferWindow::OnWindowOpened);
    // Both buttons are cleared, since a Load in between may have changed which content is in use.
    for (const auto& button : {_buyBtnFull, _buyBtnNotFull})
        if (button) button->RemoveClickListener(this, &MoneyBoxSpecialOfferWindow::OnBuyClick);
    OfferWindow::DetachListeners();
}

// Leaves _listenersAttached as it is, because the handlers outside the frame and the buy button
// stay on. BuyButton is enough here, as removal does not depend on the minimum.
void MoneyBoxSpecialOfferWindow::Lock() {
    if (auto button = BuyButton()) button->RemoveClickListener(this, &MoneyBoxSpecialOfferWindow::OnBuyClick);
    // The frame's own listeners only: the purchase keeps listening for its result.
    Window::DetachListeners();  // NOLINT(bugprone-parent-virtual-call): the frame's alone, as above
}

void MoneyBoxSpecialOfferWindow::Unlock() {
    // Removing first keeps an Unlock without a preceding Lock from adding the buy handler twice.
    Lock();
    // Goes through WiredBuyButton, so unlocking does not enable a box that is still below its
    // minimum.
    if (auto button = WiredBuyButton()) button->AddClickListener(this, &MoneyBoxSpecialOfferWindow::OnBuyClick);
    Window::AttachListeners();  // NOLINT(bugprone-parent-virtual-call): the frame's alone, as in Lock
}

void MoneyBoxSpecialOfferWindow::OnBuyClick(Core::Ref<BaseButton>) {
    if (_bankLibItem) Buy(_bankLibItem, Goods());
}

void MoneyBoxSpecialOfferWindow::OnPurchaseGranting(const Core::Shared<BankLibItem>&, const PurchasingResult&) {
    // Recorded before the goods are credited, in the same save.
    if (_offer && !_offer->IsDisposed()) _offer->OnBought(BaseSpecialOfferController::Now);
}

void MoneyBoxSpecialOfferWindow::OnPurchased(const Core::Shared<BankLibItem>&, const PurchasingResult&,
                                             const Drops& goods) {
    // The flow has credited the goods: the overlay only shows them and moves the counters.
    if (auto hub = GameUIController::Instance())
        hub->ShowRewardOverlay(goods, TakeCloseCallback(), DropManagement::Fake, std::string(), true, true, true);
    // Comes after the close callback has been handed to the reward overlay, since PerformClosed
    // runs whatever callback the window still keeps.
    Close();
}

void MoneyBoxSpecialOfferWindow::OnClick_InfoBtn(Core::Ref<BaseButton>) {
    if (auto hub = GameUIController::Instance()) hub->ShowMoneyBoxInfoOverlay({});
}

void MoneyBoxSpecialOfferWindow::OnHardCurrencyPanelClick(Core::Ref<BaseButton>) {
    // Leaving for the bank would stop this window hearing the result of its purchase.
    if (Purchase().IsBusy()) return;
    // Deaf while the bank (or the alert in its place) is over this window; the bank may also answer
    // at once that it cannot open.
    DetachListeners();
    // The refusal callback may run inside this call and attach the listeners again; detaching
    // afterwards would leave the window deaf.
    auto bank = GameWindowManager::OpenBankWindow(
        false, std::string(GamePlaceTag::MoneyBox), std::string(),
        Core::Callback<void(Core::Ref<BaseWindow>)>(this, [this](Core::Ref<BaseWindow>) { OnNotOpenBankWindowDone(); }),
        false);
    // With no bank window there is no closing to wait for, so attaching again is left to the
    // refusal callback.
    if (!bank) return;
    _bankWindow = bank;
    RunOnceWhenClosed(bank, Core::Callback<void()>(this, &MoneyBoxSpecialOfferWindow::BankWindowOnClosed));
}

void MoneyBoxSpecialOfferWindow::OnNotOpenBankWindowDone() {
    // The answer can arrive when this window is already closing, and attaching then would leave
    // handlers on a closed window.
    if (IsShowing()) AttachListeners();
}

void MoneyBoxSpecialOfferWindow::BankWindowOnClosed() {
    _bankWindow = {};
    if (IsShowing()) AttachListeners();
}

bool MoneyBoxSpecialOfferWindow::IsShowing() const {
    return State() == WindowState::Opening || State() == WindowState::Open;
}

void MoneyBoxSpecialOfferWindow::OnWindowOpened(Core::Ref<BaseWindow>) {
    // Follows the content chosen in Load, so only the visible content's animator is started.
    const auto& animator = _isMaxCollect ? _fullAniml : _notFullAniml;
    if (!animator) return;
    // PerformClosed disables the animators, so this one has to be enabled before it can play.
    animator->SetEnabled(true);
    animator->Play(kIdleState);
}

void MoneyBoxSpecialOfferWindow::WriteCountdown(std::int32_t leftSeconds) {
    // At 3600 seconds left the timer is still hidden; at 3599 it appears.
    if (leftSeconds >= TimerShowSeconds) {
        SetShown(_timer, false);
        return;
    }
    SetShown(_timer, true);
    _timerShowed = true;
    SetText(_timerText, Utils::TimeUtil::SecondsToTimeString(leftSeconds));
}

void MoneyBoxSpecialOfferWindow::AnimateHide(Core::Callback<void()> onDone) {
    // Hidden before the base's closing animation starts, so the glow is not seen during it.
    SetShown(_isMaxCollect ? _fullSaleGlow : _notFullSaleGlow, false);
    OfferWindow::AnimateHide(std::move(onDone));
}

void MoneyBoxSpecialOfferWindow::PerformClosed() {
    // Both are stopped whichever content was shown, as a reused window may load the other one next
    // time.
    for (const auto& animator : {_fullAniml, _notFullAniml})
        if (animator) animator->SetEnabled(false);
    OfferWindow::PerformClosed();
    // Runs last, so the caller hears of the closing only after the base class has finished its
    // own.
    RunCloseCallback();
}

}  // namespace Quorlin::Game
