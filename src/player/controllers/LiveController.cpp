#include "player/controllers/LiveController.h"

#include <algorithm>

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/rewards/PriceItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GamePlaceTag.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/server/PingController.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LivesData.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view SpendType = "spend";
constexpr std::string_view RewardType = "reward";

}  // namespace

LiveController::LiveController() = default;
LiveController::~LiveController() = default;

std::int32_t LiveController::Now() { return static_cast<std::int32_t>(PingController::Instance()->GetTimeStamp(true)); }

void LiveController::ReloadData(const Shared<Save::PlayerData>& data) {
    _livesData = data->lives;
    _lastInfiniteLives = IsInfinite();
    _fakeLivesData = MakeShared<Save::LivesData>(*_livesData);
    // A stored maximum below one and a count outside [0, maximum] come only from a damaged save;
    // left as they are, every later sum of lives overflows.
    if (_livesData->maxCount <= 0) SetDefaultMaxLivesCount();
    _livesData->count = std::clamp(_livesData->count, 0, std::max(0, _livesData->maxCount));
    _fakeLivesData->count = _livesData->count;
}

void LiveController::Clear() {
    _livesData.Reset();
    _fakeLivesData.Reset();
}

void LiveController::Init() {
    _autoIncrementPeriod = 0;
    if (auto control = ControlLibrary::Instance()) {
        if (const auto& client = control->Client()) _autoIncrementPeriod = client->lives.autoIncrementTime;
    }
    // A period below 0 is a data error; it counts as 0 (a life every start and every step).
    _autoIncrementPeriod = std::max(0, _autoIncrementPeriod);
    CatchUp(CatchUpKind::Start);
}

void LiveController::Dispose() {
    DeactivateTimer();
    Clear();
}

bool LiveController::IsInfinite() const { return _livesData && Now() < _livesData->infiniteLivesEndStamp; }
std::int32_t LiveController::Count() const { return _livesData ? _livesData->count : 0; }
std::int32_t LiveController::FakeCount() const { return _fakeLivesData ? _fakeLivesData->count : 0; }
std::int32_t LiveController::CountToFull() const { return _livesData ? _livesData->maxCount - _livesData->count : 0; }
bool LiveController::IsFull() const { return _livesData && _livesData->count == _livesData->maxCount; }
std::int32_t LiveController::GetCurrentLiveMaxValue() const { return _livesData ? _livesData->maxCount : 0; }
bool LiveController::HasEnough(const LivesPriceItem& item) const { return Count() >= item.value; }

std::int32_t LiveController::InfiniteLivesTimeLeft() const {
    return _livesData ? std::max(0, _livesData->infiniteLivesEndStamp - Now()) : 0;
}

std::int32_t LiveController::GetTimeToAutoIncrement() const {
    if (!_livesData || IsFull()) return 0;
    return std::max(0, _livesData->lastAutoIncrementStamp + _autoIncrementPeriod - Now());
}

void LiveController::ChangeRealLivesData(std::int32_t delta, bool forced) {
    if ((delta == 0 || IsInfinite()) && !forced) return;
    // Held: a handler of the events raised below may replace the document.
    const Shared<Save::LivesData> held = _livesData;
    auto& lives = *held;
    // The restore period starts when a full count is first spent.
    if (delta < 0 && lives.count == lives.maxCount) lives.lastAutoIncrementStamp = Now();
    lives.count = std::max(0, std::min(lives.maxCount, lives.count + delta));
    if (delta != 0) DispatchInternalDataChanged();
    if ((lives.count < lives.maxCount || IsInfinite()) && !_isTimerActive) ActivateTimer();
}

void LiveController::ChangeFakeLivesData(std::int32_t delta, bool forced) {
    if ((delta == 0 || IsInfinite()) && !forced) return;
    auto& shown = _fakeLivesData->count;
    shown = std::max(0, std::min(_livesData->maxCount, shown + delta));
    if (delta != 0) OnFakeChanged.Raise();
}

void LiveController::ChangeLiveDatas(std::int32_t delta, bool forced) {
    ChangeRealLivesData(delta, forced);
    ChangeFakeLivesData(delta, forced);
}

void LiveController::ReserveLife() {
    ChangeLiveDatas(-1, false);
    DispatchInternalDataChanged();
}

void LiveController::UnreserveLife(bool won) {
    if (won)
        ChangeLiveDatas(1, false);
    else
        LogLivesChange(GamePlaceTag::LivesSpent, SpendType, -1);
    DispatchInternalDataChanged();
}

void LiveController::FillLives() { ChangeLiveDatas(_livesData->maxCount - _livesData->count, true); }

void LiveController::AddInfiniteLives(std::int32_t seconds) {
    if (seconds <= 0) return;
    // Held: a handler of the events raised below may replace the document.
    const Shared<Save::LivesData> held = _livesData;
    auto& lives = *held;
    if (IsInfinite())
        lives.infiniteLivesEndStamp += seconds;
    else
        lives.infiniteLivesEndStamp = Now() + seconds;
    _lastInfiniteLives = true;
    if (!_isTimerActive) ActivateTimer();
    FillLives();
    DispatchInternalDataChanged();
}

void LiveController::ChangeLivesMaxCount(std::int32_t maxCount) {
    // Held: a handler of the events raised below may replace the document.
    const Shared<Save::LivesData> held = _livesData;
    auto& lives = *held;
    lives.maxCount = maxCount;
    if (maxCount < lives.count) {
        lives.count = maxCount;
        Update();
    }
    // The displayed count keeps within the real maximum like every other displayed change.
    if (_fakeLivesData) _fakeLivesData->count = std::max(0, std::min(maxCount, _fakeLivesData->count));
    OnFakeChanged.Raise();
    DispatchInternalDataChanged();
}

void LiveController::SetDefaultMaxLivesCount() {
    std::int32_t max = 0;
    if (auto control = ControlLibrary::Instance()) {
        if (const auto& client = control->Client()) max = client->lives.max;
    }
    ChangeLivesMaxCount(max);
}

void LiveController::ActivateTimer() {
    if (_isTimerActive) return;
    _isTimerActive = true;
    Core::Juggler::AddUpdateHandler(Ref<Core::IUpdateHandler>(this));
    Core::Juggler::AddPauseHandler(Ref<Core::IPauseHandler>(this));
}

void LiveController::DeactivateTimer() {
    if (!_isTimerActive) return;
    _isTimerActive = false;
    Core::Juggler::RemoveUpdateHandler(Ref<Core::IUpdateHandler>(this));
    Core::Juggler::RemovePauseHandler(Ref<Core::IPauseHandler>(this));
}

void LiveController::Update() {
    if (!_livesData) return;
    if (_lastInfiniteLives && !IsInfinite()) {
        _lastInfiniteLives = false;
        DispatchInternalDataChanged();
    }
    if (GetTimeToAutoIncrement() == 0 && _livesData->count < _livesData->maxCount) CatchUp(CatchUpKind::Timer);
    if (_livesData->count == _livesData->maxCount && !IsInfinite()) DeactivateTimer();
    OnTick.Raise();
}

void LiveController::OnApplicationPause(bool paused) {
    if (!paused && _livesData) CatchUp(CatchUpKind::Resume);
}

void LiveController::CatchUp(CatchUpKind kind) {
    // Held: a handler of the events raised below may replace the document.
    const Shared<Save::LivesData> held = _livesData;
    auto& lives = *held;
    const std::int32_t now = Now();
    // A restore stamp more than a period ahead of the clock (a damaged save) would hold the next
    // life back for as long: the period starts again now.
    if (std::int64_t(lives.lastAutoIncrementStamp) - now > _autoIncrementPeriod) lives.lastAutoIncrementStamp = now;
    const std::int64_t remaining = std::int64_t(lives.lastAutoIncrementStamp) + _autoIncrementPeriod - now;
    if (remaining <= 0) {
        // A period of 0 would divide by zero: it restores one life.
        const std::int64_t periods = _autoIncrementPeriod > 0 ? -remaining / _autoIncrementPeriod + 1 : 1;
        lives.lastAutoIncrementStamp =
            static_cast<std::int32_t>(lives.lastAutoIncrementStamp + periods * _autoIncrementPeriod);
        const auto target = static_cast<std::int32_t>(std::min<std::int64_t>(lives.count + periods, lives.maxCount));
        const std::int32_t added = target - lives.count;
        switch (kind) {
            case CatchUpKind::Start:
                lives.count = target;
                _fakeLivesData->count = target;
                LogLivesChange(GamePlaceTag::LivesRestoreOffline, RewardType, added);
                break;
            case CatchUpKind::Resume:
                ChangeLiveDatas(added, false);
                break;
            case CatchUpKind::Timer: {
                // Only what was really given is reported: nothing is added while lives are infinite.
                const std::int32_t before = lives.count;
                ChangeLiveDatas(added, false);
                if (lives.count > before)
                    LogLivesChange(GamePlaceTag::LivesRestoreOnline, RewardType, lives.count - before);
                break;
            }
        }
    }
    if (kind != CatchUpKind::Timer && (IsInfinite() || lives.count < lives.maxCount) && !_isTimerActive)
        ActivateTimer();
}

void LiveController::LogLivesChange(std::string_view place, std::string_view type, std::int32_t lives) const {
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(place, type, EBroadcastChannel::Default, 0, 0, {}, {}, {}, lives, {}));
}

}  // namespace Quorlin::Game
