#pragma once

#include <cstdint>

#include "base/Event.h"
#include "framework/Juggler.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class BoostData;
class BoostItem;
}  // namespace Save

/// How many of each boost the player owns, and the expiry of unlimited boosts kept in the save
/// document (on the game clock). While an unlimited boost runs it checks every 60th frame.
class BoostsController : public PlayerSubcontroller, public Core::IUpdateHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    BoostsController();
    ~BoostsController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    void Dispose() override { Clear(); }

    std::int32_t GetBoostCount(std::int32_t boostId) const;
    std::int32_t GetTotalBoostsCount() const;
    /// Adds the delta (no bound) to the boost's entry, appending one when missing.
    void ChangeBoostData(std::int32_t boostId, std::int32_t delta, bool send);
    bool IsUnlimited() const;
    /// The first entry of the boost, or empty.
    Shared<Save::BoostItem> GetUnlimitedBoost(std::int32_t boostId) const;
    /// Whole minutes left of the boost's unlimited use; 0 under a minute or without an entry.
    std::int32_t GetUnlimitedBoostDurationInMinutes(std::int32_t boostId) const;
    bool IsBoostHasUsedOnce(std::int32_t boostId) const;
    void AddBoostUsed(std::int32_t boostId);
    /// Ended unlimited entries become counted boosts, or go when nothing is counted.
    void CheckIsTimeEnd();
    /// `unlimitedBoostEndStamp` becomes the latest end of all entries.
    void GetUnlimitedBoostTimeStamp();
    void ActivateTimer();
    void DeactivateTimer();
    bool IsTimerActive() const { return _isTimerActive; }

    void Update() override;

    /// A boost's count changed (boost id).
    Core::Event<std::int32_t> OnCountChanged;
    Core::Event<> OnTick;
    Core::Event<> OnUnlimitedDisable;

private:
    Shared<Save::BoostData> _boostData;
    bool _isTimerActive = false;
    int _skipFrameCount = 0;
};

}  // namespace Quorlin::Game
