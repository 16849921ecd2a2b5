/*
 * Runs a reward letter from its record to the moment its close callback is run. Load resets the
 * state of a showing, a pick-up click leads to the virtual Close, and BaseClose ends the showing.
 * Where a reward is presented, GetReward has to come before BaseClose: it moves _onClose into the
 * overlay's completion, and BaseClose runs at once whatever callback it still finds. The flags
 * _rewardGiven and _closing make each of these two steps happen once per Load.
 */
#include "meta/windows/letters/BaseRewardWindow.h"

#include <string>

#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/RewardLibItem.h"
#include "library/rewards/DropItem.h"
#include "net/social/FacebookSocialService.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(RewardEmailWindow);
STAGE_REGISTER(RewardLetterWithBoxWindow);
STAGE_REGISTER(RewardGroupWindow);

namespace {
constexpr int kHardCurrencyId = 2;
}  // namespace

// The letter ------------------------------------------------------------------------------

void BaseRewardWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _pickupBtn, _pickupCurrencyLabel, _description1, _description2, _hardCurrencyPanel, _boostLayout,
           _dropLayout, _currencyDropPrefab, _boostDropPrefab, _livesDropPrefavb);
}

// Both flags are cleared here, so a reused window can give its reward and close again. A null
// record leaves an empty reward set and empty texts.
void BaseRewardWindow::Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) {
    _rewardLib = rewardLib;
    _onClose = std::move(onClose);
    _drops = rewardLib ? rewardLib->Drop() : Drops();
    _rewardGiven = false;
    _closing = false;
    SetTitle(rewardLib ? rewardLib->title : std::string());
    if (_description1) _description1->SetText(rewardLib ? rewardLib->text1 : std::string());
    if (_description2) _description2->SetText(rewardLib ? rewardLib->text2 : std::string());
    // Undoes the lock that BaseClose put on the button at the previous showing.
    if (_pickupBtn) _pickupBtn->Unlock();
}

void BaseRewardWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void BaseRewardWindow::AttachListeners() {
    // Detaching first keeps a single listener per button when this runs repeatedly, as it can
    // through ReloadContent; otherwise one click would be handled twice.
    DetachListeners();
    if (_pickupBtn) _pickupBtn->AddClickListener(this, &BaseRewardWindow::OnPickupButton);
    if (_hardCurrencyPanel) _hardCurrencyPanel->AddClickListener(this, &BaseRewardWindow::OnHardPanelClick);
    Window::AttachListeners();
}

void BaseRewardWindow::DetachListeners() {
    if (_pickupBtn) _pickupBtn->RemoveClickListener(this, &BaseRewardWindow::OnPickupButton);
    if (_hardCurrencyPanel) _hardCurrencyPanel->RemoveClickListener(this, &BaseRewardWindow::OnHardPanelClick);
    Window::DetachListeners();
}

void BaseRewardWindow::OnHardPanelClick(Core::Ref<BaseButton> /*button*/) {
    GameWindowManager::OpenBankWindow(false, "", "", {}, false);
}

void BaseRewardWindow::AnimateShow(Core::Callback<void()> onDone) {
    Window::AnimateShow(std::move(onDone));
    if (_hardCurrencyPanel) _hardCurrencyPanel->Show();
}

void BaseRewardWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    if (_hardCurrencyPanel) _hardCurrencyPanel->Hide();
}

void BaseRewardWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    // The counter is disposed only on a restart, and not a second time if that has already
    // happened.
    if (restart && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    Window::ClearOnDestroy(restart);
}

void BaseRewardWindow::OnClick_PickupBtn() {
    Core::Debug::Log("on Click pick up");
    Close();
}

void BaseRewardWindow::Close() { BaseClose(); }

// Shared end of every letter. The callback comes last, when the window has been told to close and
// the button no longer reacts, so it may open another window.
void BaseRewardWindow::BaseClose() {
    if (_closing) return;
    // Set before anything else runs, so a Close made from within Window::Close or from the
    // callback returns at the guard above.
    _closing = true;
    Window::Close();
    DetachListeners();
    if (_pickupBtn) _pickupBtn->Lock();
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

void BaseRewardWindow::GetReward() {
    // A second call changes nothing, so one showing cannot hand its set to the overlay twice.
    if (_rewardGiven) return;
    _rewardGiven = true;
    // The overlay takes the close callback: the letter's own close must not run it again.
    auto onClose = std::exchange(_onClose, {});
    // The lambda holds a copy of the callback and nothing of the window, because the overlay may
    // finish after the letter is gone.
    auto done = Core::Callback<void()>::Unowned([onClose] {
        if (onClose) onClose();
    });
    auto hud = GameUIController::Instance();
    if (!hud) {
        Core::Debug::LogWarning("BaseRewardWindow: no HUD to present the reward of the letter");
        // With no overlay to wait for, the callback runs immediately, so a caller waiting for the
        // letter to end still goes on.
        done();
        return;
    }
    RestorePurchaseParams params;
    params.drops = _drops;
    params.PlaceTag = RewardPlaceTag;
    params.dropManagement = DropManagement::All;
    hud->ShowRestorePurchaseOverlay(params, done);
}

// The e-mail letter and the letter with a box ----------------------------------------------

void RewardEmailWindow::Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) {
    BaseRewardWindow::Load(rewardLib, std::move(onClose));
    SetButtonLabel(_pickupBtn, Locale().reward.buyBtn);
    SetDrop();
}

void RewardLetterWithBoxWindow::Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) {
    // Past the e-mail's Load: the box shows no drop cells.
    BaseRewardWindow::Load(rewardLib, std::move(onClose));  // NOLINT(bugprone-parent-virtual-call)
    SetButtonLabel(_pickupBtn, Locale().reward.buyBtn);
}

// Builds at most two cells, lives first. Only the first money entry is shown: with amounts 500 and
// 20 there is one currency cell, reading 500. Unlimited lives of value 0 get no cell.
void RewardEmailWindow::SetDrop() {
    // A repeated Load would otherwise add its cells beside the old ones.
    DestroyCells();
    if (!_dropLayout) return;
    auto makeCell = [this](const Core::Ref<Stage::Node>& prefab, const std::string& text) {
        if (!prefab) return;
        auto cell = prefab->Clone(_dropLayout);
        // Activated explicitly, so the template itself can stay inactive in the layout.
        cell->SetActive(true);
        if (auto label = cell->Find("label"))
            if (auto labelText = label->GetComponent<Stage::Text>()) labelText->SetText(text);
        _cells.push_back(cell);
    };
    if (_drops.infiniteLives && _drops.infiniteLives->value != 0)
        makeCell(_livesDropPrefavb, Utils::TimeUtil::GetHoursOrMinutesText(_drops.infiniteLives->value));
    if (!_drops.money.empty() && _drops.money.front())
        makeCell(_currencyDropPrefab, std::to_string(_drops.money.front()->value));
}

void RewardEmailWindow::DestroyCells() {
    for (auto& cell : _cells)
        if (cell) cell->Destroy();
    _cells.clear();
}

// Closing leaves the cells in place; they go only when hiding is complete, so they stay visible
// while the letter animates out.
void RewardEmailWindow::OnCompleteHiding() {
    DestroyCells();
    BaseRewardWindow::OnCompleteHiding();
}

void RewardEmailWindow::Close() {
    // GetReward and BaseClose have their own guards; this one stops a repeated Close before either
    // is reached.
    if (_closing) return;
    // Must precede BaseClose, which would otherwise run the callback before the overlay has shown
    // the reward.
    GetReward();
    BaseClose();
}

// The group letter --------------------------------------------------------------------------

void RewardGroupWindow::Bind(Core::Fields& fields) {
    BaseRewardWindow::Bind(fields);
    FIELDS(fields, _getFreeCoins, _fbGroupDescription, _news);
}

void RewardGroupWindow::Load(const Core::Shared<RewardLibItem>& rewardLib, Core::Callback<void()> onClose) {
    BaseRewardWindow::Load(rewardLib, std::move(onClose));
    const auto& texts = Locale();
    SetButtonLabel(_pickupBtn, texts.reward.pickUpWithBonusBtn);
    if (_pickupCurrencyLabel)
        _pickupCurrencyLabel->SetText(std::to_string(_drops.GetMoneyDropByCurrencyId(kHardCurrencyId)->value));
    if (_getFreeCoins) _getFreeCoins->SetText(texts.rewardGroup.getFreeCoins);
    if (_fbGroupDescription) _fbGroupDescription->SetText(texts.rewardGroup.fbGroupDescription);
    if (_news) _news->SetText(texts.rewardGroup.news);
}

// The reward is tied to the pick-up click here, since this class keeps the base Close. The base
// handler called last does the closing, and by then the overlay holds the callback.
void RewardGroupWindow::OnClick_PickupBtn() {
    if (_closing) return;
    // Without control data or the social service the page is skipped, and the reward is presented
    // all the same.
    if (auto control = ControlLibrary::Instance(); control && control->Client())
        if (auto social = FacebookSocialService::Instance()) social->OpenGroupId(control->Client()->groupFbId);
    GetReward();
    BaseRewardWindow::OnClick_PickupBtn();
}

}  // namespace Quorlin::Game
