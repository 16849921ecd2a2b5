#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "framework/Juggler.h"
#include "library/rewards/DropData.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class BattlePassData;
class BattlePassSaveData;
enum class BattlePassState : std::int32_t;
}  // namespace Save

class BankLibItem;
class BattlePass;
class BattlePassAnalytics;
class GamePurchasingService;

/// The player's controller of battle passes: one pass per content record, the current regular and
/// short ones, seasons started and counted down on server time, and the rewards left untaken when
/// a pass ends. Every change of its part of the save is reported for saving.
class BattlePassController : public PlayerSubcontroller, public Core::IUpdateHandler, public Core::IPauseHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    BattlePassController();
    ~BattlePassController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    /// The current passes (waiting for their bundles or active), or none.
    const Shared<BattlePass>& Regular() const { return _regular; }
    const Shared<BattlePass>& Short() const { return _short; }
    const std::vector<Shared<BattlePass>>& Passes() const { return _passes; }

    /// A pass of that kind became active.
    Core::Event<BattlePass&> OnRegularBattlePassActivated;
    Core::Event<BattlePass&> OnShortBattlePassActivated;

    /// Server seconds; 0 until the server clock has a server time.
    static std::int32_t CurrentServerTime();
    bool HadShortBattlePass() const;
    void SetHadShortBattlePass(bool value);
    std::int32_t BaseBattlePassOrder() const;
    void SetBaseBattlePassOrder(std::int32_t value);
    /// A copy of the rewards left by ended passes.
    DropDataList GetPendingBattlePassDrops() const;
    /// Removes that many records from the front (all without a count).
    void ClearPendingBattlePassDrops(std::optional<std::size_t> count = std::nullopt);

    static bool IsCurrentBattlePass(const BattlePass* pass);
    static bool RegularBattlePassSelector(const BattlePass& pass);
    static bool ShortBattlePassSelector(const BattlePass& pass);

    void PrepareBattlePassForActivation(const Shared<BattlePass>& pass);
    void AttachListenersToBattlePass(BattlePass& pass);
    void DetachListenersFromBattlePass(BattlePass& pass);
    void OnBattlePassDataChanged();
    void OnBattlePassStateChanged(BattlePass& pass, Save::BattlePassState state);
    void SaveNotTakenDrops(BattlePass& pass);
    void AddFinishedRegularBattlePass(std::int32_t id);
    void ActivateTimer();
    void DeactivateTimer();

    static std::vector<Shared<BattlePass>> TryCreateBattlePassesFromLibrary();
    /// A purchase left pending at the last run is about to be granted: a pass records its own.
    void OnPendingPurchaseGranting(const Shared<BankLibItem>& bank);

    // The fixed save slots of the two kinds.
    static Shared<Save::BattlePassData> GetRegularData(Save::BattlePassSaveData& save);
    static void SetRegularData(Save::BattlePassSaveData& save, Shared<Save::BattlePassData> record);
    static Shared<Save::BattlePassData> GetShortData(Save::BattlePassSaveData& save);
    static void SetShortData(Save::BattlePassSaveData& save, Shared<Save::BattlePassData> record);

private:
    Shared<BattlePass> RestorePass(bool shortKind);
    /// Loads every pass from the document and restores the current ones.
    void LoadPasses();
    void Act();
    void UpdateKind(bool shortKind, std::int32_t now);
    void OnBundlesLoaded(const Shared<BattlePass>& pass, bool success);
    void ReportDataChange() { DispatchInternalDataChanged(); }
    void AttachPurchasing();
    void DetachPurchasing();

    Shared<BattlePass> _regular;
    Shared<BattlePass> _short;
    std::vector<Shared<BattlePass>> _passes;
    Shared<Save::PlayerData> _data;
    Shared<Save::BattlePassSaveData> _battlePassData;
    Shared<BattlePassAnalytics> _analytics;
    Ref<GamePurchasingService> _purchasing;
    int _frameCounter = 0;
    bool _timerActive = false;
    bool _initialized = false;
};

}  // namespace Quorlin::Game
