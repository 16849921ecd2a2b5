#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "events/battlepass/BattlePassLocalPlayerData.h"
#include "library/records/events/BattlePassLibItem.h"
#include "library/rewards/DropData.h"

namespace Quorlin::Stage {
class Node;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AssetsLoadingHelper;
class BankLibItem;
class BattlePassWindow;
class BundleLibItem;
class Drops;
class IAssetFactory;
struct PurchasingResult;

/// An event whose method subscriptions stay single: adding one that is there already changes nothing.
template <class... A>
class SingleSubscriptionEvent : public Core::Event<A...> {
public:
    using Core::Event<A...>::Add;
    template <class O, class R, class C, class... P>
    void Add(O* owner, R (C::*method)(P...)) {
        Core::Event<A...>::Remove(owner, method);
        Core::Event<A...>::Add(owner, method);
    }
};

/// One battle pass season, regular or short: tickets won in levels reach stages whose free and
/// paid rewards can be taken, the surplus goes to big prizes, and the paid pass is bought in the
/// store. It keeps a working copy of its saved record and writes it on every change.
class BattlePass : public Core::Object {
public:
    using StageRewards = BattlePassLibItem::RewardByStep;
    using Prize = BattlePassLibItem::BattlePassBigPrizeData;
    /// Reads and replaces this kind's record in the battle-pass part of the save.
    using DataGetter = Core::Shared<Save::BattlePassData> (*)(Save::BattlePassSaveData& save);
    using DataSetter = void (*)(Save::BattlePassSaveData& save, Core::Shared<Save::BattlePassData> record);
    using PurchaseCallback = Core::Callback<void(const PurchasingResult* result)>;

    static constexpr std::string_view WindowPrefabName = "BattlePassWindow";
    static constexpr std::string_view BuyWindowPrefabName = "BattlePassBuyWindow";
    static constexpr std::int32_t TicketsForWinAtFirstStart = 4;
    static constexpr std::int32_t SecondsPerDay = 86400;

    BattlePass(Core::Shared<BattlePassLibItem> libItem, BattlePassType type);
    ~BattlePass() override;

    // Names and tags of the kind.
    virtual std::string_view WindowName() const = 0;
    virtual std::string_view BuyWindowName() const = 0;
    virtual std::string_view IconSpriteName() const = 0;
    virtual bool HasPurchaseEffects() const = 0;
    virtual std::string_view SessionStartTag() const = 0;
    virtual std::string_view EventStartTag() const = 0;
    virtual std::string_view LevelAutoTag() const = 0;
    virtual std::string_view MainWindowTag() const = 0;
    virtual std::string_view LevelFailTag() const = 0;

    // Life cycle and timing.
    void Init(DataGetter getter, DataSetter setter);
    /// Starts a new season at server time `now` when allowed.
    bool TryActivate(std::int32_t now);
    /// Loads the UI and art bundles; an invalid pass does nothing.
    void LoadBundles(Core::Callback<void(bool)> onDone);
    void Update(std::int32_t now);
    void Finish();
    void SwitchToState(BattlePassState state);
    bool IsValid() const;
    bool IsActive() const;
    bool IsReadyToShow() const;
    std::int32_t ID() const;
    BattlePassType Type() const { return _type; }
    const Core::Shared<BattlePassLocalPlayerData>& Data() const { return _data; }
    const Core::Shared<BattlePassLibItem>& LibItem() const { return _libItem; }
    std::int32_t StartStamp() const;
    std::int32_t EndStamp() const;
    std::int32_t BeginBuyTime() const;
    void SetBeginBuyTime(std::int32_t value);
    std::int32_t TimeLeft() const { return _timeLeft; }
    std::int32_t GetLeftTime() const { return _timeLeft; }
    static std::string UpdateTimer(std::int32_t seconds);

    /// After every SwitchToState.
    Core::Event<BattlePass&, BattlePassState> OnChangeState;
    /// After every write of the record.
    Core::Event<> OnDataChanged;
    /// Seconds left, from each Update of an active pass.
    SingleSubscriptionEvent<std::int32_t> OnUpdate;
    /// The player saves on it; the pass's writes reach the save through OnDataChanged instead.
    Core::Event<> OnInternalDataChanged;

    // Tickets and stages.
    std::int32_t TicketsCount() const;
    void SetTicketsCount(std::int32_t value);
    std::int32_t LastTicketTime() const;
    std::int32_t MaxTicketsCount() const;
    bool HasCollectAllTickets() const;
    std::int32_t CurrentTicketsCount() const { return GetCurrentTickets(); }
    std::int32_t GetCurrentTickets() const;
    std::int32_t TriesNumber() const;
    void SetTriesNumber(std::int32_t value);
    void IncreaseTriesNumber();
    std::int32_t GetTicketsCountForLevel() const;
    void OnLevelWin();
    void IncreaseTicketCount(std::int32_t delta);
    std::int32_t EarnedTicketsCount() const { return _earnedTicketsCount; }
    void SetEarnedTicketsCount(std::int32_t value) { _earnedTicketsCount = value; }
    std::int32_t CurrentStage() const { return GetBattlePassStageNumber(); }
    std::int32_t GetBattlePassStageNumber() const;
    std::int32_t LastStage() const;
    std::int32_t NextStage() const;
    std::int32_t PreviousStage() const { return _previousStage; }
    void SetLastWindowStage(std::int32_t stage) { _previousStage = stage; }
    bool HasNewLevel() const;
    std::int32_t CurrentStageMaxTickets() const;
    std::int32_t NextStageMaxTickets() const;
    /// Share of a bar, at most 1; a stage of price 0 shows a full bar.
    float GetProgress(std::int32_t tickets, bool current) const;
    float GetProgressForLevelWinOverlay(std::int32_t tickets, bool current) const;
    const std::vector<StageRewards>& RewardsByStep() const;

    // Stage rewards.
    /// The stage's free or paid rewards; none without a content record or past the last stage.
    std::optional<Drops> GetDrop(std::int32_t stage, bool free) const;
    bool CheckItemIsTaken(std::int32_t stage, bool free) const;
    /// Records the reward as taken; false when it already was.
    bool CollectItem(std::int32_t stage, bool free);
    /// Takes a stage reward: records it, reports it, credits it and ends the season when nothing
    /// is left. A reward already taken is ignored.
    void AddCollectedItem(std::int32_t stage, bool free, bool autoSetSkins);
    void GiveReward(std::int32_t stage, bool free, bool autoSetSkins);
    void LogCollectedItem(std::int32_t stage, bool free);
    void TryCompleteEvent();
    bool HasNotCollectedItems(bool allStages, bool includePaid) const;
    bool HasCollectedAnyEventItems() const;
    const std::vector<std::int32_t>& CollectedFreeEventItemNumbers() const;
    const std::vector<std::int32_t>& CollectedPaidEventItemNumbers() const;

    // Big prizes (all but HasBigPrize need at least one).
    bool HasBigPrize() const;
    const Prize& GetPrize(std::int32_t index) const;
    /// The number of big prizes in one round.
    std::int32_t PrizeCount() const;
    /// The tickets one round of every big prize costs; 0 without prizes.
    std::int64_t PrizeRoundTickets() const;
    const Prize& GetCurrentBigPrize() const;
    const DropDataList& CurrentBigPrizeDrop() const;
    std::int32_t TicketPrices() const;
    std::int32_t TakenBigPrizes() const;
    void SetTakenBigPrizes(std::int32_t value);
    std::int32_t BigPrizeTicketsCount() const { return CalculateBigPrizeTickets(); }
    std::int32_t CalculateBigPrizeTickets() const;
    /// False for a pass without big prizes.
    bool CanTakeBigPrize() const { return CalculateBigPrizePossibility(); }
    bool CalculateBigPrizePossibility() const;
    /// Counts the current prize as taken and gives its records, without crediting them.
    DropDataList GiveBigPrizeDropDataOnly();
    /// Takes the current prize, credits it once and shows it.
    void GiveBigPrize();
    void LogCollectedBigPrize(const Drops& prize);

    // The paid pass.
    bool IsPurchased() const;
    void SetIsPurchased(bool value);
    Core::Shared<Game::BankLibItem> BankLibItem() const;
    void BuyBattlePass(std::string_view openedFrom, PurchaseCallback callback);
    void OnCompleted_PurchaseProcess(const PurchasingResult& result);
    void OnBought();
    /// The purchase window, or an empty Ref when none opened.
    Core::Ref<Core::Object> OpenBattlePassBuyWindow(bool queued, PurchaseCallback callback,
                                                    std::string_view openedFrom);
    bool IsPurchasedEffectsEnabled() const;
    bool IsPurchasedEffectsActive() const;
    void EnablePurchasedEffects();
    void DisablePurchasedEffects();
    static void ChangeLivesMaxCount();
    void AutoBuyBankItemForPendingPurchase(const Game::BankLibItem& bank);

    // Presentation support.
    bool ShowedMainWindow() const;
    void SetShowedMainWindow(bool value);
    bool NeedToShowMainWindowOnStart() const { return _needToShowMainWindowOnStart; }
    void SetShowedMainWindowOnStartIsTrue() { _needToShowMainWindowOnStart = true; }
    bool NeedsToDisposeWindow() const { return _needsToDisposeWindow; }
    void SetNeedsToDisposeWindow(bool value) { _needsToDisposeWindow = value; }
    const Core::Ref<BattlePassWindow>& OpenedBattlePassWindow() const { return _openedWindow; }
    void SetWindow(Core::Ref<BattlePassWindow> window) { _openedWindow = std::move(window); }
    float BeforePreviewScrollPosition() const { return _beforePreviewScrollPosition; }
    void SetBeforePreviewScrollPosition(float position) { _beforePreviewScrollPosition = position; }
    Core::Shared<IAssetFactory> UiBundleFactory() const;
    Core::Shared<IAssetFactory> ArtBundleFactory() const;
    Core::Shared<Quorlin::Stage::Sprite> GetBpWinFullBgSprite() const;
    Core::Shared<Quorlin::Stage::Sprite> GetBpWinDecorSprite() const;
    Core::Shared<Quorlin::Stage::Sprite> GetBankSprite() const;
    Core::Shared<Quorlin::Stage::Sprite> GetDecorSkinsPreviewSprite() const;
    Core::Shared<Quorlin::Stage::Sprite> GetIconSprite() const;
    /// New instances of the pass's templates under `parent`; the caller takes the view component.
    Core::Ref<Quorlin::Stage::Node> CreateBattlePassBankItem(Core::Ref<Quorlin::Stage::Node> parent) const;
    Core::Ref<Quorlin::Stage::Node> CreateBattlePassTurnsPanel(Core::Ref<Quorlin::Stage::Node> parent) const;
    Core::Ref<Quorlin::Stage::Node> CreateBattlePassLivesPanel(Core::Ref<Quorlin::Stage::Node> parent) const;
    Core::Ref<Quorlin::Stage::Node> CreateBattlePassLevelConditionPanelReminder(
        Core::Ref<Quorlin::Stage::Node> parent) const;
    std::vector<int> PriorityDecor() const;
    std::int32_t CentralDecor() const;
    std::string LibItemTitle() const;
    void LogOpenedInfoOverlay();
    void LogOpenedDecorsPreview();

    // Developer tools.
    void DebugActivate();
    void DebugReset();

protected:
    virtual void PerformDebugReset() {}
    /// Whether a season may start now, and when it would end.
    virtual bool CheckCanActivate(std::int32_t now, std::int32_t& endStamp) const = 0;
    virtual void PerformFinish() {}

    /// The content record of the pass (the working copy's, else the one it was built from).
    const BattlePassLibItem* Record() const;
    const StageRewards* StageAt(std::int32_t index) const;

private:
    Core::Shared<Save::BattlePassData> GetSaveData() const;
    /// The save record when it is still the one this pass is bound to.
    Core::Shared<Save::BattlePassData> BoundSaveData() const;
    void LoadFromSave(const Save::BattlePassData& saved);
    void CreateDefaultData();
    void WriteToSave();
    /// The taken lists reach the save at once, without a write of the other fields.
    void WriteTakenListsToSave();
    std::int32_t PriceOf(std::int32_t stage) const;
    /// Walks the stage prices with the tickets: the stage reached and the rest inside it.
    std::pair<std::int32_t, std::int32_t> WalkStages() const;
    Core::Shared<IAssetFactory> Factory(const Core::Shared<BundleLibItem>& bundle) const;
    Core::Ref<Quorlin::Stage::Node> Instantiate(std::string_view name, Core::Ref<Quorlin::Stage::Node> parent) const;

    Core::Shared<BattlePassLibItem> _libItem;
    BattlePassType _type;
    Core::Shared<BattlePassLocalPlayerData> _data;
    DataGetter _getter = nullptr;
    DataSetter _setter = nullptr;
    /// The save record this pass was loaded over: after the document is replaced, a pass that
    /// was not loaded again writes nothing.
    Core::Ref<Save::BattlePassData> _boundRecord;
    Core::Shared<AssetsLoadingHelper> _bundleLoader;
    /// The bundle records the loader was built from: a library reload makes new ones.
    Core::Shared<BundleLibItem> _uiBundle;
    Core::Shared<BundleLibItem> _artBundle;
    std::int32_t _timeLeft = 0;
    std::int32_t _earnedTicketsCount = 0;
    bool _needToShowMainWindowOnStart = false;
    bool _needsToDisposeWindow = false;
    Core::Ref<BattlePassWindow> _openedWindow;
    std::int32_t _previousStage = -1;
    float _beforePreviewScrollPosition = -1.0f;
    mutable std::int32_t _maxTickets = 0;
    std::string _openedFrom;
    PurchaseCallback _purchaseCallback;
    bool _waitingForPurchase = false;
};

}  // namespace Quorlin::Game
