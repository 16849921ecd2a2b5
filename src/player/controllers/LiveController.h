#pragma once

#include <cstdint>
#include <string_view>

#include "base/Event.h"
#include "framework/Juggler.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class LivesData;
}
class LivesPriceItem;

/// The player's lives: a count up to a maximum, one life back every restore period below the
/// maximum, and spans of infinite lives. Time is the server clock in seconds, so moving the
/// device clock gains nothing. Like currencies, the count is kept real and displayed.
class LiveController : public PlayerSubcontroller, public Core::IUpdateHandler, public Core::IPauseHandler {
public:
    LiveController();
    ~LiveController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    /// Reads the restore period, catches up the time the game was closed, starts the timer.
    void Init() override;
    void Dispose() override;

    bool IsInfinite() const;
    std::int32_t Count() const;
    std::int32_t FakeCount() const;
    std::int32_t CountToFull() const;
    bool IsFull() const;
    std::int32_t InfiniteLivesTimeLeft() const;
    /// Seconds to the next restored life; 0 when full.
    std::int32_t GetTimeToAutoIncrement() const;
    std::int32_t GetCurrentLiveMaxValue() const;
    bool HasEnough(const LivesPriceItem& item) const;

    /// Unless forced, a change of 0 or one while lives are infinite does nothing.
    void ChangeRealLivesData(std::int32_t delta, bool forced);
    void ChangeFakeLivesData(std::int32_t delta, bool forced);
    void ChangeLiveDatas(std::int32_t delta, bool forced);
    /// Spends a life at level start (nothing while infinite).
    void ReserveLife();
    /// Gives the life back after a win; after a loss it stays spent and is reported.
    void UnreserveLife(bool won);
    void FillLives();
    void AddInfiniteLives(std::int32_t seconds);
    /// Sets the maximum; counts above it come down to it.
    void ChangeLivesMaxCount(std::int32_t maxCount);
    void SetDefaultMaxLivesCount();
    void ActivateTimer();
    void DeactivateTimer();
    bool IsTimerActive() const { return _isTimerActive; }

    /// The timer step.
    void Update() override;
    /// A resume catches up the time spent paused.
    void OnApplicationPause(bool paused) override;

    /// Each step of the running timer.
    Core::Event<> OnTick;
    /// The displayed lives, the maximum or the infinite state changed.
    Core::Event<> OnFakeChanged;

private:
    enum class CatchUpKind { Start, Resume, Timer };

    static std::int32_t Now();
    /// Credits every whole restore period elapsed since the last restore; the remainder counts
    /// towards the next life.
    void CatchUp(CatchUpKind kind);
    void LogLivesChange(std::string_view place, std::string_view type, std::int32_t lives) const;

    Shared<Save::LivesData> _livesData;
    Shared<Save::LivesData> _fakeLivesData;
    std::int32_t _autoIncrementPeriod = 0;
    bool _isTimerActive = false;
    bool _lastInfiniteLives = false;
};

}  // namespace Quorlin::Game
