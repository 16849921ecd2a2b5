/*
 * Shows the gained rewards in two rows and turns payment, a watched advert or a plain close into
 * one boolean for the opener. Load resets the state and fills the window, while the reward rows
 * come through a callback and may be late. The paid and advert paths first copy the gains into the
 * unclaimed reward, then clear _closedManually and call Close, which reports through _onDone.
 * Destruction reports as well, so the opener gets its answer even if Close never ran.
 */
#include "events/timed/ui/wheel/WheelOfFortuneFaillWindow.h"

#include <string>
#include <utility>

#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/FortuneWhellClampDropItem.h"
#include "framework/online/InternetChecker.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/ads/EAdStatus.h"
#include "net/analytics/ads/EAdType.h"
#include "player/Player.h"
#include "player/controllers/MoneyController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/IconButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(WheelOfFortuneFaillWindow);

namespace {

constexpr const char* kBankPlace = "wheel_of_fortune";

// Null without a controller or its library item. SetButtons then works with a price and an advert
// limit of 0, which hides both ways to go on.
const Records::EventData* EventOf(const Core::Ref<WheelOfFortuneEventController>& controller) {
    return controller && controller->LibItem() ? &controller->LibItem()->event : nullptr;
}

}  // namespace

void WheelOfFortuneFaillWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _dropPrefab, _dropLayout, _topLayout, _bottomLayout, _buyContinueBtn, _advBtn,
           _closeBtn, _bg, _horScale, _verYPos, _horYPos);
}

void WheelOfFortuneFaillWindow::Load(Core::Callback<void(bool)> onDone) {
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    auto player = Player::Instance();
    _controller = player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
    _onDone = std::move(onDone);
    // Closing counts as giving up unless a handler clears this before it calls Close.
    _closedManually = true;
    ClearDrops();
    SetButtons();
    SetDrops();
    SetText();
    SetSize();
}

void WheelOfFortuneFaillWindow::SetButtons() {
    const auto* event = EventOf(_controller);
    const int maxAds = event ? event->maxAdvertisementCount : 0;
    const int price = event ? event->price : 0;
    const int watched = _controller ? _controller->ShowAdsCount() : 0;
    // With a limit of 2 the button shows after 0 or 1 watched adverts and is gone after the
    // second. Whether an advert can be shown right now does not matter here; that goes only into
    // the analytics event below.
    if (_advBtn) _advBtn->GetNode().SetActive(maxAds > 0 && watched < maxAds);
    if (_buyContinueBtn) _buyContinueBtn->GetNode().SetActive(price > 0);
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Core::Ref<GameAdsController>();
    const bool available =
        Core::InternetChecker::IsConnectionAvailable() && ads && ads->CanShowAdsNow(EAdsPlace::WhellOfFortune, true);
    GameAnalyticsController::LogAdsEvent(EAdsPlace::WhellOfFortune, EAdType::Rewarded,
                                         available ? EAdStatus::Available : EAdStatus::NotAvailable);
}

void WheelOfFortuneFaillWindow::SetDrops() {
    if (!_controller) return;
    const int serial = ++_loadSerial;
    _controller->GainedRewardsDrops().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, serial](std::vector<UIDropData> rows) {
            if (serial == _loadSerial) OnRows(std::move(rows));
        }));
}

void WheelOfFortuneFaillWindow::OnRows(std::vector<UIDropData> rows) {
    ClearDrops();
    // With five rows, indexes 0 to 2 go to the lower row and 3 and 4 to the upper one. With three
    // or fewer the upper row is switched off.
    if (_topLayout) _topLayout->GetNode().SetActive(rows.size() > BottomRowSize);
    if (!_dropPrefab) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = i < BottomRowSize ? _bottomLayout : _topLayout;
        if (!row) continue;
        auto node = _dropPrefab->GetNode().Clone(row->NodeRef());
        node->SetActive(true);
        if (auto cell = node->GetComponent<FortuneWhellClampDropItem>()) {
            cell->SetData(rows[i], true, true);
            _drops.push_back(cell);
        }
    }
}

void WheelOfFortuneFaillWindow::SetText() {
    const auto& texts = Locale().wheelOfFortuneFail;
    const auto* event = EventOf(_controller);
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    if (_buyContinueBtn) _buyContinueBtn->SetText(texts.buyBtn + " " + std::to_string(event ? event->price : 0));
    if (_advBtn) _advBtn->SetText(texts.adsBtn);
}

void WheelOfFortuneFaillWindow::SetSize() {
    if (!_bg) return;
    const bool vertical = Core::ScreenUtil::IsVertical();
    _bg->GetNode().SetLocalScale(vertical ? glm::vec3(1.0f) : _horScale);
    // Only the height depends on the orientation; the horizontal position stays as it is.
    _bg->SetAnchoredPosition({_bg->AnchoredPosition().x, vertical ? _verYPos : _horYPos});
}

void WheelOfFortuneFaillWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void WheelOfFortuneFaillWindow::AttachListeners() {
    // Attaching can happen repeatedly, from ReloadContent and after an advert, so the old
    // listeners go first and one click runs its handler once.
    DetachListeners();
    if (_buyContinueBtn) _buyContinueBtn->AddClickListener(this, &WheelOfFortuneFaillWindow::OnBuyButtonClick);
    if (_advBtn) _advBtn->AddClickListener(this, &WheelOfFortuneFaillWindow::OnWatchAdvClick);
    if (_closeBtn) _closeBtn->AddClickListener(this, &WheelOfFortuneFaillWindow::OnCloseBtnClick);
    Window::AttachListeners();
}

void WheelOfFortuneFaillWindow::DetachListeners() {
    if (_buyContinueBtn) _buyContinueBtn->RemoveClickListener(this, &WheelOfFortuneFaillWindow::OnBuyButtonClick);
    if (_advBtn) _advBtn->RemoveClickListener(this, &WheelOfFortuneFaillWindow::OnWatchAdvClick);
    if (_closeBtn) _closeBtn->RemoveClickListener(this, &WheelOfFortuneFaillWindow::OnCloseBtnClick);
    Window::DetachListeners();
}

void WheelOfFortuneFaillWindow::OnCloseBtnClick(Core::Ref<BaseButton>) { Close(); }

void WheelOfFortuneFaillWindow::OnBuyButtonClick(Core::Ref<BaseButton>) {
    const auto* event = EventOf(_controller);
    auto player = Player::Instance();
    auto money = player ? player->Money() : Core::Ref<MoneyController>();
    // Report empties _onDone, so a click that comes after the answer was given neither charges the
    // player nor copies the gains again.
    if (!event || !money || !_onDone) return;
    // When the money falls short the bank opens and this window stays as it was, so the player can
    // press the button again afterwards.
    if (!money->HasEnough(MoneyController::HARD_ID, event->price)) {
        GameWindowManager::OpenBankWindow(false, kBankPlace, std::string(), {}, false);
        return;
    }
    _controller->CopyGainedRewardsInUnclaimedReward();
    money->ChangeFakeMoneyData(MoneyController::HARD_ID, -event->price);
    money->ChangeRealMoneyData(MoneyController::HARD_ID, -event->price);
    // Has to come before Close, because Close reports the opposite of this flag.
    _closedManually = false;
    Close();
}

void WheelOfFortuneFaillWindow::OnWatchAdvClick(Core::Ref<BaseButton>) {
    LockInteraction();
    // The buttons stay deaf while the advert runs. OnCompletedShowAd attaches them again for every
    // outcome, before it looks at the result.
    DetachListeners();
    RewardedAdButton::TryShowRewardedAd(
        EAdsPlace::WhellOfFortune, std::nullopt,
        RewardedAdButton::OutcomeCallback(this, &WheelOfFortuneFaillWindow::OnCompletedShowAd));
}

void WheelOfFortuneFaillWindow::OnCompletedShowAd(RewardedAdButton::Outcome outcome) {
    AllowInteraction();
    AttachListeners();
    // Anything but a watched advert leaves the window open with its choices unchanged.
    if (outcome != RewardedAdButton::Outcome::Watched || !_controller || !_onDone) return;
    _controller->OnAdsShowed();
    _controller->CopyGainedRewardsInUnclaimedReward();
    _closedManually = false;
    Close();
}

void WheelOfFortuneFaillWindow::FinishPurchase() {
    _closedManually = false;
    Close();
}

void WheelOfFortuneFaillWindow::Report() {
    // The callback is taken out of the member before it runs, so Close followed by ClearOnDestroy,
    // or a callback that closes the window again, still gives one answer.
    if (auto done = std::exchange(_onDone, {})) done(!_closedManually);
}

void WheelOfFortuneFaillWindow::Close() {
    ClearDrops();
    Report();
    DetachListeners();
    BaseWindow::Close();
}

void WheelOfFortuneFaillWindow::ClearDrops() { FortuneWhellClampDropItem::DestroyAll(_drops); }

void WheelOfFortuneFaillWindow::ClearOnDestroy(bool restart) {
    // Makes the serial held by a pending row request stale, so a late answer does not build cells
    // in a window being torn down.
    ++_loadSerial;
    ClearDrops();
    Report();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
