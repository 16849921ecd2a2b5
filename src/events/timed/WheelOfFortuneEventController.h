#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "events/timed/BaseEventController.h"
#include "events/timed/EventWinnings.h"
#include "library/rewards/DropData.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

class DropItem;

namespace Records {
struct EventData;
}

namespace Save {
class WhellOfFortuneEventItem;
}

/// One section of the wheel: its weight in the draw and its reward; none is the empty section.
class WhellRewardItem : public Core::Object {
public:
    WhellRewardItem(float weight, std::optional<Drops> drop) : Weight(weight), Drop(std::move(drop)) {}

    bool IsEmpty() const { return !Drop.has_value(); }

    float Weight = 0;
    std::optional<Drops> Drop;
};

/// The wheel of fortune: free spins after a cooldown, weighted sections with one empty section
/// whose weight grows with each win, the gains of a visit kept in the save until they are
/// credited, and a per-phase allowance of adverts.
class WheelOfFortuneEventController : public BaseEventController {
public:
    WheelOfFortuneEventController();
    ~WheelOfFortuneEventController() override;

    void ReloadData(const Shared<Save::PlayerData>& newData) override;
    void Clear() override;
    void Init() override;
    bool IsFinished() const override;
    /// Active and with its UI bundle loaded: its windows are made from that bundle.
    bool IsReadyToShow() const override;
    bool IsReadyToShowNoConnection() const override;
    void LoadBundles(Callback<void()> onDone) override;
    void ResetSaveData() override;

    /// The save record of this kind; none when the document holds another kind.
    const Shared<Save::WhellOfFortuneEventItem>& DerivedSaveItem() const { return _derivedSaveItem; }
    const Shared<IAssetFactory>& WheelOfFortuneFactory() const { return _wheelOfFortuneFactory; }

    bool NeedToShowEventWindow() const;
    int ShowAdsCount() const;
    /// The empty section first, then one per library section.
    const std::vector<Shared<WhellRewardItem>>& RewardItems() const { return _rewardItems; }
    const Drops& GainedRewardsDrops() const { return _winnings.Gained(); }
    bool CanFreeSpin() const;
    /// Seconds to the next free spin; negative once it is available.
    std::int32_t TimeToFreeSpin() const;

    /// Builds the sections afresh; the empty one starts at weight 0.
    void PrepareRewards();
    /// The wheel stopped on that section.
    void OnSpinDone(WhellRewardItem& whellReward);
    /// The records kept until paid: an earlier visit's unpaid ones, then this visit's gains.
    const DropDataList& UnclaimedReward() const;
    /// Stores the records and saves at once.
    void SetUnclaimedReward(DropDataList records);
    void UpdateGainedRewards(const DropItem& reward);
    void CopyGainedRewardsInUnclaimedReward();
    void ResetUnclaimedReward();
    /// A new visit's gains (and, with `resetShowWin`, the window opening by itself again). Called
    /// when the window closes, so it also ends the visit.
    void ResetEventData(bool resetShowWin);
    /// Hands the gained set out once: credited, taken from the visit and shown.
    void GiveReward(Callback<void()> onDone);
    /// Credits the gains an earlier visit left in the save, once, then shows them.
    void ClaimUnclaimedReward(Callback<void()> onDone);
    void ResetLastSpinTime();
    void OnAdsShowed();
    /// The window loaded: a visit begins, and the window no longer opens by itself.
    void WindowShowedOnEventStart();
    /// Between the window's load and its closing; a phase that ends meanwhile keeps the gains.
    bool IsVisitOpen() const { return _visitOpen; }

private:
    const Records::EventData* Event() const;

    Shared<Save::WhellOfFortuneEventItem> _derivedSaveItem;
    Shared<IAssetFactory> _wheelOfFortuneFactory;
    EventWinnings _winnings;
    std::vector<Shared<WhellRewardItem>> _rewardItems;
    Shared<WhellRewardItem> _emptyItem;
    float _lastEmptyRewardWeight = 0;
    bool _visitOpen = false;
};

}  // namespace Quorlin::Game
