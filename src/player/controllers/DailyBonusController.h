#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class DailyBonusData;
}
class BundleLibItem;
class DailyLibItem;
class IAssetFactory;
template <class T>
struct RequestResult;
struct Response;

/// The player's way through the 15-day daily-bonus cycle: the next day, the last pickup and the
/// calendar record of the running cycle. A bonus is due once per UTC calendar day of the server
/// time that the last "ping" answer brought; the controller also prepares the window's art.
class DailyBonusController : public PlayerSubcontroller {
public:
    static constexpr std::int32_t _daysAmount = 15;

    DailyBonusController();
    ~DailyBonusController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    void Dispose() override { Clear(); }

    std::int32_t CurrentDayIndex() const;
    std::int32_t DaysAmount() const { return _daysAmount; }
    std::int32_t CurrentLibItem() const;
    const Shared<Save::DailyBonusData>& DailyBonusData() const { return _dailyBonusData; }

    /// False until a server time is known; then whether the server's UTC day differs from the
    /// last pickup's.
    void IsAvailable(Core::Callback<void(bool)> onResult);
    /// Collects today's bonus; after the last day a new cycle starts.
    void PickupBonus();
    void ApplyCurrentDayData();
    void TryCompleteWeekBonus();
    /// A new cycle takes this calendar record.
    void UpdateDailyBonusData(const DailyLibItem& item);
    /// Online, asks the server for its time with "ping".
    void SetServerTime();
    /// The window's asset factory once its bundle is ready; none while it is being got.
    Shared<IAssetFactory> TryGetFactory();

    /// Developer tools.
    void DebugSetNextDay();
    void DebugResetDaiyBonus();

    /// Milliseconds of the last successful "ping" answer; 0 before one.
    std::uint64_t ServerTime() const { return _serverTime; }

private:
    void OnPing(const RequestResult<Response>& result);
    void GetFactory();
    void OnFactoryReady();
    void OnFactoryError();
    void OnInternetStatusChanged(bool online);
    void StopListening();

    Shared<Save::DailyBonusData> _dailyBonusData;
    std::uint64_t _serverTime = 0;
    std::int64_t _lastCheckUpTime = 0;
    Shared<BundleLibItem> _bundle;
    Shared<IAssetFactory> _factory;
    bool _factoryGetInProcess = false;
    bool _factoryGot = false;
    bool _listening = false;
};

}  // namespace Quorlin::Game
