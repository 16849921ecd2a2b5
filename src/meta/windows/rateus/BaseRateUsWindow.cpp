/*
 * Holds the shared logic of the rating windows: which record to use, where a rating leads and how
 * a close is reported. Load resets the state and picks the record, and a click on the rate button
 * then opens support mail, the store or the platform's review prompt, depending on the rating. A
 * close without such a click counts as a cancel. The completion callback given to Load runs at
 * most once per showing, whichever path gets to it first.
 */
#include "meta/windows/rateus/BaseRateUsWindow.h"

#include <string_view>

#include "framework/Debug.h"
#include "framework/platform/review/StoreReview.h"
#include "framework/platform/webview/WebView.h"
#include "library/records/prompts/RateUsWindowLibItem.h"
#include "monetization/mail/GameFeedback.h"
#include "monetization/rateus/RateUsController.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kRateWindowType = "rate_window";
constexpr std::string_view kOpenWindowEvent = "OPEN_WINDOW_META";
constexpr std::string_view kCloseWindowEvent = "CLOSE_WINDOW_META";
constexpr std::string_view kRateAppWindowEvent = "RATE_APP_WINDOW_META";

}  // namespace

// Empty without a player, so each use below tests the result first.
Core::Ref<RateUsController> BaseRateUsWindow::Controller() {
    auto player = Player::Instance();
    return player ? player->RateUs() : Core::Ref<RateUsController>();
}

BaseRateUsWindow& BaseRateUsWindow::SetNeedToCallback(bool value) {
    _needCloseCallback = value;
    return *this;
}

void BaseRateUsWindow::Load(Core::Callback<void()> onDone) {
    // A reused window starts every showing unanswered and alive.
    _onRateClicked = false;
    _isDestroyed = false;
    _currentRate = 0;
    _onDone = std::move(onDone);
    // Cleared first, so without a controller the window has no record instead of the previous one.
    // When no item suits now, the last suitable one is taken.
    _libItem.Reset();
    if (auto rateUs = Controller())
        _libItem = rateUs->SuitableItem() ? rateUs->SuitableItem() : rateUs->LastSuitableItem();
}

void BaseRateUsWindow::ReloadContent() {
    // The answer detaches the buttons and the clearing after a showing detaches them all.
    DetachListeners();
    AttachListeners();
    Window::ReloadContent();
}

void BaseRateUsWindow::ClearOnDestroy(bool restart) {
    // Stays set until the next Load.
    _isDestroyed = true;
    DetachListeners();
    Window::ClearOnDestroy(restart);
}

void BaseRateUsWindow::RunDone() {
    // The callback is taken out of the member before it is called, so a second call, even from
    // inside the callback, finds nothing to run.
    if (auto done = std::exchange(_onDone, {})) done();
}

// The callback runs while the window is still open; Close comes after it.
void BaseRateUsWindow::CloseWithCallback() {
    RunDone();
    Close();
}

void BaseRateUsWindow::OnRateBtnClick(bool needClose, bool withCallback) {
    // Set before anything else, so a later close is not reported as a cancel.
    _onRateClicked = true;
    // Without a record there is no action to choose. The window still finishes with its callback,
    // whatever the two arguments say.
    if (!_libItem) {
        Core::Debug::LogError("OnRateBtnClick error: libItem is null");
        CloseWithCallback();
        return;
    }
    bool isNative = false;
    // Only a rating of at least TopRating takes the good branch. An action matching neither
    // constant opens nothing, yet the click is still reported below.
    if (_currentRate < TopRating) {
        const auto& action = _libItem->badRatingAction;
        if (action == RateUsWindowLibItem::ConstBadRatingAction::SUPPORT)
            GameFeedback::OpenWithPrefix([](const LocaleLibData::WindowsLocale& texts) -> const std::string& {
                return texts.rate.support.mailPrefix;
            });
        else if (action == RateUsWindowLibItem::ConstBadRatingAction::STORE)
            MoveToStore();
    } else {
        const auto& action = _libItem->goodRatingAction;
        if (action == RateUsWindowLibItem::ConstGoodRatingAction::NATIVE)
            isNative = OpenNative();
        else if (action == RateUsWindowLibItem::ConstGoodRatingAction::STORE)
            MoveToStore();
    }
    if (auto rateUs = Controller()) rateUs->OnRateClick(_currentRate, isNative);
    if (!needClose) return;
    // A plain Close leaves the callback stored and not run.
    if (withCallback)
        CloseWithCallback();
    else
        Close();
}

// Tells whether the native prompt was requested. Once its limit is reached, or without a
// controller, the store opens instead and false is what OnRateClick receives.
bool BaseRateUsWindow::OpenNative() {
    auto rateUs = Controller();
    if (!rateUs || rateUs->IsNativeShowsLimitReached()) {
        MoveToStore();
        return false;
    }
    Core::StoreReview::RequestReview();
    return true;
}

void BaseRateUsWindow::MoveToStore() {
    if (!_libItem) return;
    // The link has its own threshold, apart from TopRating. If goodRatingMinValue were 4 and
    // TopRating 5, a rating of 4 would follow the bad action but still open the positive link.
    const auto& link = _currentRate >= _libItem->goodRatingMinValue ? _libItem->positiveLink : _libItem->negativeLink;
    Core::WebView::OpenUrl(link);
}

void BaseRateUsWindow::OnCloseTriggered() {
    // A window that does not close now (still showing, or locked) reports nothing either.
    if (!ClosedByTriggered()) return;
    // Only an unanswered window reports a cancel, logs the close and runs the callback here.
    if (!_onRateClicked) {
        if (auto rateUs = Controller()) rateUs->OnCancelClick();
        LogClose(_libItem ? _libItem->id : 0);
        RunDone();
    }
    Window::OnCloseTriggered();
}

void BaseRateUsWindow::LogOpen(std::int32_t counter) {
    GameAnalyticsController::LogEvent(
        OpenWindowMetaData(kRateWindowType, "", counter, kOpenWindowEvent, EBroadcastChannel::Default));
}

void BaseRateUsWindow::LogClose(std::int32_t counter) {
    GameAnalyticsController::LogEvent(
        CloseWindowMetaData(kRateWindowType, "", counter, kCloseWindowEvent, EBroadcastChannel::Default));
}

// The rating becomes unsigned, so it must not be negative: -1 would be logged as 4294967295. A
// window without a record logs id 0.
void BaseRateUsWindow::LogRate(int rating) {
    GameAnalyticsController::LogEvent(RateAppWindowMetaData(static_cast<std::uint32_t>(rating), kRateAppWindowEvent,
                                                            _libItem ? _libItem->id : 0, EBroadcastChannel::Default));
}

}  // namespace Quorlin::Game
