#pragma once

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "events/timed/BaseEventController.h"
#include "events/timed/EventWinnings.h"
#include "library/rewards/DropData.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

class DropItem;
class MarketLibItem;
struct MysteryCaseRangeRewards;

namespace Save {
class MysteryCaseEventItem;
}

/// The screen the mystery case's main window opens on.
enum class MysteryCaseWindowState : std::int32_t { Default = 0, AfterFail = 1, AfterQuitWindow = 2, StartWindow = 3 };

/// The mystery case: a ladder of levels, each won or lost by a draw made in advance, with the
/// boxes' rewards, extra tries, free attempts that come back with time and the winnings kept
/// in the save until they are credited.
class MysteryCaseEventController : public BaseEventController {
public:
    using MainWindowState = MysteryCaseWindowState;

    static constexpr int NUMBER_OF_REWARDS = 3;
    /// Rewards drawn for a level that is always won.
    static constexpr int GUARANTEED_NUMBER_OF_REWARDS = 4;
    static constexpr int HARD_CURRENCY_ID = 2;

    MysteryCaseEventController();
    ~MysteryCaseEventController() override;

    void ReloadData(const Shared<Save::PlayerData>& newData) override;
    void Clear() override;
    void Init() override;
    bool IsFinished() const override;
    bool IsReadyToShow() const override;
    bool IsReadyToShowNoConnection() const override;
    void LoadBundles(Callback<void()> onDone) override;
    void ResetSaveData() override;
    void OnUpdateCall() override;

    /// The save record of this kind; none when the document holds another kind.
    const Shared<Save::MysteryCaseEventItem>& DerivedSaveItem() const { return _derivedSaveItem; }
    const Shared<IAssetFactory>& MysteryCaseFactory() const { return _mysteryCaseFactory; }

    // The ladder ------------------------------------------------------------------------
    const std::vector<MysteryCaseRangeRewards>& RangeRewards() const;
    int GuaranteedRewardLevelInCurrentRange() const;
    int LastLevelInCurrentRange() const;
    float WinProbability() const;
    bool GuaranteedWinLevel() const;
    int TopLevel() const;
    bool TopLevelReached() const;
    int FinalMoneyReward() const;
    bool CheckLevelIsGuaranteed(int level) const;
    /// The range of a level; throws past the top level.
    int RangeByLevel(int level) const;

    int CurrentRange() const { return _currentRange; }
    int CurrentLevel() const { return _currentLevel; }
    bool PlayerWonLevelReward() const { return _playerWonLevelReward; }
    const Shared<DropItem>& CurrentLevelReward() const { return _currentLevelReward; }
    const std::vector<Shared<DropItem>>& CurrentLevelRestRewards() const { return _currentLevelRestRewards; }
    const Drops& GainedRewardsDrops() const { return _winnings.Gained(); }

    /// A new game: the first level of the ladder, nothing gained.
    void ResetEventData(bool checkTime);
    /// Decides the current level and draws its rewards.
    void TryLuck();
    void LevelUp();

    // Winnings --------------------------------------------------------------------------
    /// The records kept until paid: an earlier game's unpaid ones, then this game's gains.
    const DropDataList& UnclaimedReward() const;
    /// Stores the records and saves at once.
    void SetUnclaimedReward(DropDataList records);
    void UpdateGainedRewards(const DropItem& reward);
    void CopyGainedRewardsInUnclaimedReward();
    void ResetUnclaimedReward();
    /// Hands the gained set out once: it is credited, taken from the game and shown; a second
    /// call (the phase ending while the overlay is open) finds nothing and calls `onDone`.
    void GiveReward(Callback<void()> onDone);
    /// Credits the winnings an earlier game left in the save, once, then shows them.
    void ClaimUnclaimedReward(Callback<void()> onDone);

    // Tries and free attempts -------------------------------------------------------------
    Shared<MarketLibItem> CurrentAttemptMarketLibItem() const;
    void IncreaseAttemptCounter() { ++_attemptCounter; }
    int AttemptCounter() const { return _attemptCounter; }
    int FreeAttemptRecoveryTime() const;
    bool FreeAttemptIsAvailable() const;
    void UseFreeAttempt();
    void TrySetNextFreeAttempStamp();
    std::int32_t GetTimeUntilNextFreeAttempt() const;
    void TryGiveFreeAttempt();
    void TryUpdateNextFreeAttemptTimestamp();

    // Developer hooks -------------------------------------------------------------------
    void DebugUpdateRewards(bool playerWon);
    void DebugResetTutorial();

    bool NeedToShowEventWindow = false;
    bool CurrentAttemptIsFree = false;
    bool DebugLevelWin = false;
    bool DebugLevelLose = false;

    Core::Event<> ReceivedFreeAttempt;
    Core::Event<> DebugRewardsUpdated;
    Core::Event<> OnTimerExpired;

private:
    const MysteryCaseRangeRewards* CurrentRangeRewards() const;
    /// The range's categories that give a box its reward.
    DropDataList BoxCategories(const MysteryCaseRangeRewards& range);
    void GenerateLevelRewards();

    Shared<Save::MysteryCaseEventItem> _derivedSaveItem;
    Shared<IAssetFactory> _mysteryCaseFactory;
    int _currentRange = 0;
    int _currentLevel = 0;
    int _attemptCounter = 0;
    bool _freeAttempUse = false;
    bool _playerWonLevelReward = false;
    Shared<DropItem> _currentLevelReward;
    std::vector<Shared<DropItem>> _currentLevelRestRewards;
    EventWinnings _winnings;
    bool _warnedEmptyCategory = false;
};

}  // namespace Quorlin::Game
