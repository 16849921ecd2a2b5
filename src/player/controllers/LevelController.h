#pragma once

#include <cstdint>

#include "base/Event.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class LevelData;
}
class Drops;

/// Per-level statistics of the level screen; this version keeps none.
class LevelStatistics {
public:
    void LogTempStatistics() {}
};

/// The player's way through the ordered levels: the level to play next, whether one is being
/// played, the levels lost in a row and the seed of the last generated level.
class LevelController : public PlayerSubcontroller {
public:
    LevelController();
    ~LevelController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;

    std::uint32_t CurrentLevelOrder() const;
    /// The id of the level at the current order; past the last level the last one repeats.
    /// 0 when the library has no level there.
    std::int32_t CurrentLevelId() const;
    bool IsPlayingLevel() const;
    bool IsLastLevelFailed() const;
    std::int32_t LastPlayedSeed() const;

    /// Marks a level as being played and asks for a synchronisation.
    void SetPlayingLevel();
    /// The level marked as playing was never played (it failed to load).
    void CancelPlayingLevel();
    /// Ends the level being played: a win moves to the next level. `reward` may be null.
    void FinishLevel(bool won, const Drops* reward);
    void SetPlayedLevelSeed(std::int32_t seed);

    const Shared<LevelStatistics>& Statistics() const { return _statistics; }

    /// Raised after each won level, once the order has grown.
    Core::Event<> OnCurrentLevelChanged;

private:
    Shared<Save::LevelData> _levelData;
    Shared<LevelStatistics> _statistics;
};

}  // namespace Quorlin::Game
