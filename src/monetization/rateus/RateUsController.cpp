/*
 * Decides when the player may be asked for a rating and records the answer in the save. ReloadData
 * must come first, since the rules read the save's record. A trigger then goes through
 * CanShowRateWindow, and OpenRateUsWindow stores the chosen window and its analytics context until
 * the opener calls OnRateUsWindowOpened. Answers update the stamps that hold back the next prompt.
 * An owed reward is kept in the save as a record id until GiveReward shows it.
 */
#include "monetization/rateus/RateUsController.h"

#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/RateUsWindowLibrary.h"
#include "library/rewards/DropItem.h"
#include "monetization/rateus/RateUsPorts.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/RateUsWindowData.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/prompts/RateUsData.h"

namespace Quorlin::Game {
namespace {

// Timestamps are 32-bit here; the interval rule widens them to 64 bits before subtracting, so the
// difference cannot overflow.
std::int32_t Now() { return Utils::TimeUtil::GetTimestamp(); }

/// The control record's rate-us values; all zero without a control record.
ControlClient::RateUsControls Controls() {
    if (auto control = ControlLibrary::Instance())
        if (const auto& client = control->Client()) return client->rateUs;
    return {};
}

}  // namespace

// Both are defined here, where the record types that the header only forward-declares are
// complete.
RateUsController::RateUsController() = default;
RateUsController::~RateUsController() = default;

// The data must not be null: it is dereferenced at once.
void RateUsController::ReloadData(const Shared<Save::PlayerData>& data) {
    _document = data;
    // A document written before the record existed gets an empty one, so the rules can read it.
    if (!data->rateUsData) data->rateUsData = MakeShared<Save::RateUsData>();
    // Shares the document's record instead of copying it, so later writes through _data land in
    // the save document.
    _data = data->rateUsData;
}

void RateUsController::Clear() {
    _data.Reset();
    _document.Reset();
}

void RateUsController::Init() {}

void RateUsController::Dispose() { Clear(); }

bool RateUsController::IsNativeShowsLimitReached() const {
    const auto limit = Controls().showsLimit;
    // A limit of zero or less means no native reviews at all, which is also the result without a
    // control record. With a limit of 3, two recorded shows still allow one and three do not.
    if (limit <= 0) return true;
    return _data && static_cast<std::int64_t>(_data->nativeShows.size()) >= limit;
}

bool RateUsController::IsCurrentVersionRated() const {
    return _data && !_data->completedBuildVersion.empty() &&
           _data->completedBuildVersion == Core::OperatingSystem::GameVersion();
}

bool RateUsController::IsIntervalToShowPassed() const {
    if (!_data) return false;
    // The gap must exceed the interval: with an interval of 100 and a last show at 1000, 1100 is
    // too early and 1101 passes. A stamp of 0, never shown, passes for any ordinary interval.
    return std::int64_t{Now()} - _data->lastShowStamp > Controls().interval;
}

bool RateUsController::IsSessionIntervalReached() const {
    if (!_data || !_document) return false;
    const auto sessions = std::int64_t{_document->sessionId} - _data->lastShowSessionId;
    // With a last rated session of 10 and an interval of 3, session 14 qualifies and 13 does not.
    // A rating of 5 closes this path for good; what remains is the case of a prompt never shown.
    if (sessions > Controls().sessionInterval && _data->rating < 5) return true;
    return _data->lastShowStamp == 0;
}

bool RateUsController::CanShowRateWindow() const {
    if (Controls().revoteSupported && IsCurrentVersionRated()) return false;
    if (!Core::InternetChecker::IsConnectionAvailable()) return false;
    if (!IsIntervalToShowPassed()) return false;
    return IsSessionIntervalReached();
}

void RateUsController::OpenRateUsWindow(const std::string& triggerType) {
    if (!CanShowRateWindow()) return;
    auto library = RateUsWindowLibrary::Instance();
    if (!library) return;
    auto item = library->GetSuitableItem(triggerType);
    if (!item) return;
    const auto* trigger = item->GetSuitableTriggerData(triggerType);
    if (!trigger) return;
    // Nothing is stored until both the record and its trigger are found, so a failed lookup leaves
    // an earlier prepared prompt intact.
    _suitableItem = item;
    _lastSuitableItem = item;
    _windowToOpen = item->windowType;
    _logEventData.WindowToOpen = item->windowType;
    _logEventData.WindowId = item->id;
    _logEventData.TriggerType = trigger->triggerType;
    _logEventData.TriggerValue = trigger->value;
    const auto& skins = item->Drop().decorSkins;
    // 0 stands for a reward without a decor skin.
    _logEventData.SkinId = skins.empty() || !skins.front() ? 0 : skins.front()->id;
}

void RateUsController::OnRateUsWindowOpened() {
    // _lastSuitableItem and _logEventData stay, because the window still needs them for its
    // content and its events.
    _suitableItem.Reset();
    _windowToOpen.clear();
}

void RateUsController::OnRateClick(std::int32_t rating, bool isNative) {
    if (!_data) return;
    const auto now = Now();
    _data->lastShowStamp = now;
    _data->completedBuildVersion = Core::OperatingSystem::GameVersion();
    _data->completeStamp = now;
    _data->rating = rating;
    // Restarts the session count from this answer; a cancel moves only the time stamp.
    if (_document) _data->lastShowSessionId = _document->sessionId;
    if (isNative) _data->nativeShows.push_back(now);
    DispatchInternalDataChanged();
}

void RateUsController::OnCancelClick() {
    // Logged before the data test, so a close is reported even when no save is loaded.
    LogEvent(CloseAction, 0, {});
    if (!_data) return;
    _data->lastShowStamp = Now();
    DispatchInternalDataChanged();
}

void RateUsController::LogEvent(std::string_view action, std::int32_t rating, std::string_view review) {
    const auto& context = _logEventData;
    GameAnalyticsController::LogEvent(
        RateUsWindowData(action, static_cast<std::uint16_t>(context.WindowId), context.WindowToOpen,
                         static_cast<std::uint16_t>(context.SkinId), context.TriggerType, context.TriggerValue,
                         static_cast<std::uint8_t>(rating), review, EBroadcastChannel::Quorlin));
}

bool RateUsController::NeedShowReward() const { return _data && _data->rewardToAddId > 0; }

void RateUsController::ApplyReward(std::int32_t id) {
    if (!_data) return;
    _data->rewardToAddId = id;
    if (auto player = Player::Instance()) player->ForcedSave();
}

void RateUsController::GiveReward(Callback<void()> callback) {
    Shared<RateUsWindowLibItem> item;
    if (_data)
        if (auto library = RateUsWindowLibrary::Instance()) item = library->GetItem(_data->rewardToAddId);
    // With nothing to show, the debt is cleared and the callback still runs, so the caller's chain
    // moves on.
    if (!item || item->Drop().IsEmpty()) {
        FinishReward(std::move(callback));
        return;
    }
    auto port = RateUsPorts::Reward;
    if (!port) {
        // Without the HUD the reward cannot be shown; it stays owed for a later call.
        Core::Debug::LogWarning("RateUsController: no reward overlay to show the rate-us reward");
        if (callback) callback();
        return;
    }
    // The record may be replaced by a library reload while the overlay shows: keep a copy.
    // The overlay credits the reward as it shows it; the save stops owing it in the same frame, so
    // a quit while the overlay is up neither loses the reward nor pays it twice.
    const Drops reward = item->Drop();
    auto pay = [this, port, reward](Callback<void()> done) {
        port->ShowRestorePurchaseOverlay(reward, std::string(RewardPlaceTag), std::move(done));
        if (_data) _data->rewardToAddId = 0;
        DispatchInternalDataChanged();
    };
    // Inside a running chain the overlay takes the callback directly. Otherwise a new chain is
    // started with the payout as its step, and the callback waits for the chain's end.
    if (port->HasWindowsChain()) {
        pay(callback);
        return;
    }
    port->BeginWindowChain(Callback<void(Callback<void()>)>(this, pay), callback);
}

void RateUsController::FinishReward(Callback<void()> callback) {
    if (_data) _data->rewardToAddId = 0;
    DispatchInternalDataChanged();
    if (callback) callback();
}

}  // namespace Quorlin::Game
