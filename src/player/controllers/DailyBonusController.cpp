/*
 * Decides whether a daily bonus is due, records pickups in the save document and fetches the art
 * of the bonus window. Time comes from ping answers, asked for in Init and whenever the connection
 * returns, and is not advanced in between. IsAvailable compares that time with the last pickup and
 * remembers it; PickupBonus then stores the remembered time, so the check must come before the
 * pickup. The art goes its own way: GetFactory starts the load, its callbacks set two flags, and
 * TryGetFactory reads them.
 */
#include "player/controllers/DailyBonusController.h"

#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "library/core/BundleLibrary.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/events/DailyLibItem.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "net/server/methods/PingRequest.h"
#include "net/server/transport/RequestController.h"
#include "player/save/PlayerData.h"
#include "player/save/events/DailyBonusData.h"

namespace Quorlin::Game {
namespace {

constexpr std::int64_t kDailyBonusMsPerDay = 86'400'000;

/// The UTC calendar day of a time in milliseconds since 1970-01-01.
std::int64_t UtcDay(std::int64_t milliseconds) {
    // Division truncates towards zero, so a negative time inside a day needs one day less: -1 ms
    // gives 0 and is corrected to -1, while exactly -86,400,000 ms is already -1.
    const std::int64_t day = milliseconds / kDailyBonusMsPerDay;
    return milliseconds < 0 && milliseconds % kDailyBonusMsPerDay != 0 ? day - 1 : day;
}

}  // namespace

DailyBonusController::DailyBonusController() = default;
DailyBonusController::~DailyBonusController() = default;

void DailyBonusController::ReloadData(const Shared<Save::PlayerData>& data) { _dailyBonusData = data->dailyBonus; }

void DailyBonusController::Clear() {
    StopListening();
    _dailyBonusData.Reset();
}

void DailyBonusController::Init() {
    SetServerTime();
    _bundle.Reset();
    auto control = ControlLibrary::Instance();
    auto bundles = BundleLibrary::Instance();
    if (control && control->Client() && bundles) _bundle = bundles->GetItem(control->Client()->dailyBonusWindowBundle);
    // The server time has been asked for by now, so a missing bundle holds back only the art and
    // the listener set up below.
    if (!_bundle) return;
    if (Core::InternetChecker::IsConnectionAvailable()) GetFactory();
    // Drops an earlier subscription, so that repeated Init calls leave just one.
    StopListening();
    if (auto monitor = Core::OnlineMonitor::Instance()) {
        monitor->OnInternetStatusChanged.Add(this, &DailyBonusController::OnInternetStatusChanged);
        _listening = true;
    }
}

std::int32_t DailyBonusController::CurrentDayIndex() const { return _dailyBonusData->currentDayIndex; }
std::int32_t DailyBonusController::CurrentLibItem() const { return _dailyBonusData->libItemId; }

void DailyBonusController::IsAvailable(Core::Callback<void(bool)> onResult) {
    // Zero stands for a server time not yet known. This path leaves `_lastCheckUpTime` as it was.
    if (_serverTime == 0) {
        onResult(false);
        return;
    }
    const auto serverTime = static_cast<std::int64_t>(_serverTime);
    _lastCheckUpTime = serverTime;
    // Days are compared, not elapsed hours: a pickup at 23:59 UTC makes the next bonus due at
    // 00:00. The test is for a different day, not a later one.
    onResult(UtcDay(serverTime) != UtcDay(_dailyBonusData->lastPickupTime));
}

// The day is advanced before the cycle is tested, and both changes go out in one report.
void DailyBonusController::PickupBonus() {
    ApplyCurrentDayData();
    TryCompleteWeekBonus();
    DispatchInternalDataChanged();
}

void DailyBonusController::ApplyCurrentDayData() {
    _dailyBonusData->lastPickupTime = _lastCheckUpTime;
    ++_dailyBonusData->currentDayIndex;
}

void DailyBonusController::TryCompleteWeekBonus() {
    // The index counts from 0: the 15th pickup raises it from 14 to 15 and the cycle starts over
    // at 0. The pickup time stays, so the new cycle's first bonus waits for another UTC day.
    if (_dailyBonusData->currentDayIndex < _daysAmount) return;
    _dailyBonusData->libItemId = 0;
    _dailyBonusData->type = 0;
    _dailyBonusData->currentDayIndex = 0;
}

void DailyBonusController::UpdateDailyBonusData(const DailyLibItem& item) {
    _dailyBonusData->libItemId = item.id;
    _dailyBonusData->type = item.typeId;
}

void DailyBonusController::SetServerTime() {
    if (!Core::InternetChecker::IsConnectionAvailable()) return;
    if (auto ping = PingRequest::Send({}))
        ping->Handle(Core::Callback<void(RequestResult<Response>)>(this, &DailyBonusController::OnPing));
}

// An answer with time 0 is passed over as well, since 0 would read as an unknown time.
void DailyBonusController::OnPing(const RequestResult<Response>& result) {
    // A failed ping keeps the time known before.
    if (result.isSuccess && result.system.time != 0) _serverTime = result.system.time;
}

// An empty result means "not yet" or "no bundle"; callers ask again later. When no load is running
// and none has finished, the call itself starts one, which also retries after an error.
Shared<IAssetFactory> DailyBonusController::TryGetFactory() {
    if (_factoryGetInProcess || !_bundle) return {};
    if (_factoryGot && _factory) return _factory;
    GetFactory();
    return {};
}

void DailyBonusController::GetFactory() {
    // Raised before the handlers are attached: if one ran at once and lowered the flag, raising it
    // afterwards would block TryGetFactory for good.
    _factoryGetInProcess = true;
    auto assets = GameAssetsController::Instance();
    _factory = assets ? assets->GetAssetFactory(_bundle) : Shared<IAssetFactory>();
    if (!_factory) {
        _factoryGetInProcess = false;
        return;
    }
    _factory->HandleOnBundleReady(Core::Callback<void()>(this, &DailyBonusController::OnFactoryReady));
    _factory->HandleOnBundleError(Core::Callback<void()>(this, &DailyBonusController::OnFactoryError));
}

void DailyBonusController::OnFactoryReady() {
    _factoryGetInProcess = false;
    // Held: the factory may be replaced while its atlases load.
    auto factory = _factory;
    // The factory is handed out only after its atlases are loaded. Until then neither flag is set,
    // so a call to TryGetFactory requests the factory again.
    factory->PreloadAllAtlases(Core::Callback<void()>(this, [this] { _factoryGot = true; }));
}

void DailyBonusController::OnFactoryError() { _factoryGetInProcess = false; }

void DailyBonusController::DebugSetNextDay() {
    // Time 0 falls on 1970-01-01, so with a present-day server time the bonus is due at once; the
    // day index is kept.
    _dailyBonusData->lastPickupTime = 0;
    DispatchInternalDataChanged();
}

void DailyBonusController::DebugResetDaiyBonus() {
    _dailyBonusData->currentDayIndex = 0;
    _dailyBonusData->lastPickupTime = 0;
    _dailyBonusData->libItemId = 0;
    _dailyBonusData->type = 0;
    DispatchInternalDataChanged();
}

void DailyBonusController::OnInternetStatusChanged(bool online) {
    if (online) SetServerTime();
}

void DailyBonusController::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Remove(this, &DailyBonusController::OnInternetStatusChanged);
}

}  // namespace Quorlin::Game
