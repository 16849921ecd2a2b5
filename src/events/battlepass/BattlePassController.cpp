/*
 * Keeps at most one current regular and one current short season for the player. ReloadData takes
 * a save document and builds a pass per library record, Init restores the current passes from
 * their save slots and starts the timer, and Act then updates the pass in each slot or looks for
 * one to start. A starting pass waits for its bundles and becomes active when they arrive. On
 * completion its untaken rewards go to the save and its slot is freed.
 */
#include "events/battlepass/BattlePassController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "base/text/Format.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/BattlePassAnalytics.h"
#include "events/battlepass/BattlePassFactory.h"
#include "events/battlepass/RegularBattlePass.h"
#include "framework/Debug.h"
#include "library/records/events/BattlePassLibrary.h"
#include "library/rewards/Drops.h"
#include "net/server/PingController.h"
#include "player/save/PlayerData.h"
#include "player/save/events/BattlePassSaveData.h"

namespace Quorlin::Game {

BattlePassController::BattlePassController() = default;

BattlePassController::~BattlePassController() = default;

// Save slots.

Shared<Save::BattlePassData> BattlePassController::GetRegularData(Save::BattlePassSaveData& save) {
    // RestorePass hands these accessors to BattlePass::Init as function pointers, so the passes of
    // one kind all read and write the same single slot.
    return save.regularBattlePass;
}

void BattlePassController::SetRegularData(Save::BattlePassSaveData& save, Shared<Save::BattlePassData> record) {
    save.regularBattlePass = std::move(record);
}

Shared<Save::BattlePassData> BattlePassController::GetShortData(Save::BattlePassSaveData& save) {
    return save.shortBattlePass;
}

void BattlePassController::SetShortData(Save::BattlePassSaveData& save, Shared<Save::BattlePassData> record) {
    save.shortBattlePass = std::move(record);
}

// Life cycle.

void BattlePassController::ReloadData(const Shared<Save::PlayerData>& data) {
    _data = data;
    _battlePassData = data ? data->battlePass : Shared<Save::BattlePassSaveData>();
    // An old pass may outlive this call, for instance inside a pending bundle callback that holds
    // it, so it is detached before its slot lets go of it.
    for (const auto* current : {&_regular, &_short})
        if (*current) DetachListenersFromBattlePass(**current);
    _regular.Reset();
    _short.Reset();
    _passes = TryCreateBattlePassesFromLibrary();
    // A document replaced during the session (a sync took the server's copy): the passes are
    // read again from it, so none keeps writing the old document's season over the new one.
    if (_initialized) LoadPasses();
}

// Keeps the passes and the analytics port. With _initialized false, a following ReloadData only
// builds passes, and it takes Init to load them from the save.
void BattlePassController::Clear() {
    DeactivateTimer();
    DetachPurchasing();
    _initialized = false;
}

void BattlePassController::Init() {
    LoadPasses();
    ActivateTimer();
    AttachPurchasing();
    _analytics = MakeShared<BattlePassAnalytics>(Ref<BattlePassController>(this));
    AnalyticsPorts::BattlePasses = _analytics;
    _initialized = true;
}

void BattlePassController::Dispose() {
    DeactivateTimer();
    DetachPurchasing();
    _initialized = false;
    // The port is static, so another controller may have filled it since; only this controller's
    // own object is taken out.
    if (AnalyticsPorts::BattlePasses.Get() == _analytics.Get()) AnalyticsPorts::BattlePasses.Reset();
    _analytics.Reset();
}

void BattlePassController::LoadPasses() {
    _regular = RestorePass(false);
    _short = RestorePass(true);
    RegularBattlePass::InitializeOrdering(_passes, _battlePassData);
}

// Gives the slot accessors to each pass of the kind and picks the last one that is waiting or
// active. With none, candidate stays empty, which both the preparation and the final check accept.
Shared<BattlePass> BattlePassController::RestorePass(bool shortKind) {
    Shared<BattlePass> candidate;
    for (const auto& pass : _passes) {
        if (ShortBattlePassSelector(*pass) != shortKind) continue;
        if (shortKind)
            pass->Init(&GetShortData, &SetShortData);
        else
            pass->Init(&GetRegularData, &SetRegularData);
        if (IsCurrentBattlePass(pass.Get())) candidate = pass;
    }
    PrepareBattlePassForActivation(candidate);
    // Bundles that answer at once may let an expired season end inside its preparation.
    return IsCurrentBattlePass(candidate.Get()) ? candidate : Shared<BattlePass>();
}

void BattlePassController::ActivateTimer() {
    if (_timerActive) return;
    Core::Juggler::AddUpdateHandler(Ref<Core::IUpdateHandler>(this));
    _timerActive = true;
}

void BattlePassController::DeactivateTimer() {
    if (!_timerActive) return;
    Core::Juggler::RemoveUpdateHandler(Ref<Core::IUpdateHandler>(this));
    _timerActive = false;
}

void BattlePassController::OnApplicationPause(bool) {}

// The counter starts at 0, so the first call gives -1 and acts at once. It is then set to 59, the
// next 59 calls bring it down to 0 and return, and the 60th gives -1 again: one Act per 60
// updates.
void BattlePassController::Update() {
    if (--_frameCounter >= 0) return;
    _frameCounter = UPDATE_SKIP_FRAME_COUNT;
    Act();
}

void BattlePassController::Act() {
    // The purchasing service is made by the loading before the player, yet a player set up
    // without one hears of it as soon as it exists.
    if (!_purchasing) AttachPurchasing();
    const std::int32_t now = CurrentServerTime();
    UpdateKind(false, now);
    UpdateKind(true, now);
}

void BattlePassController::UpdateKind(bool shortKind, std::int32_t now) {
    auto& current = shortKind ? _short : _regular;
    if (current) {
        // Updating may complete the pass, and OnBattlePassStateChanged then resets the very slot
        // that current refers to. The local copy keeps the pass alive until Update returns. A
        // successor is sought at a later Act.
        Shared<BattlePass> pass = current;
        pass->Update(now);
        return;
    }
    // A copy of the list is walked, so a handler that leads to a reload and replaces _passes does
    // not break the loop. The first pass that activates ends the search: one kind starts at most
    // one pass per Act.
    for (auto passes = _passes; const auto& pass : passes) {
        if (ShortBattlePassSelector(*pass) != shortKind || !pass->TryActivate(now)) continue;
        PrepareBattlePassForActivation(pass);
        // A season that ended inside its own preparation leaves the slot free for the next one.
        if (IsCurrentBattlePass(pass.Get())) current = pass;
        return;
    }
}

// Passes.

std::int32_t BattlePassController::CurrentServerTime() {
    return PingController::Instance()->ApproximateServerTimeSec();
}

bool BattlePassController::IsCurrentBattlePass(const BattlePass* pass) {
    if (!pass || !pass->Data()) return false;
    const auto state = pass->Data()->State;
    return state == Save::BattlePassState::WaitingForActivation || state == Save::BattlePassState::Active;
}

// Defined as everything but Short, so a pass belongs to exactly one of the two slots whatever its
// type.
bool BattlePassController::RegularBattlePassSelector(const BattlePass& pass) {
    return pass.Type() != BattlePassType::Short;
}

bool BattlePassController::ShortBattlePassSelector(const BattlePass& pass) {
    return pass.Type() == BattlePassType::Short;
}

std::vector<Shared<BattlePass>> BattlePassController::TryCreateBattlePassesFromLibrary() {
    std::vector<Shared<BattlePass>> passes;
    auto library = BattlePassLibrary::Instance();
    if (!library) return passes;
    for (const auto& record : library->EnumerateItems()) {
        if (!record) continue;
        try {
            passes.push_back(BattlePassFactory::CreateBattlePass(record));
        } catch (const std::out_of_range&) {
            // The type's own error is logged; the other passes still run.
            Core::Debug::LogErrorFormat("BattlePassController: record {0} of unknown type skipped", record->id);
        }
    }
    return passes;
}

void BattlePassController::PrepareBattlePassForActivation(const Shared<BattlePass>& pass) {
    if (!pass) return;
    AttachListenersToBattlePass(*pass);
    // A pass saved as Active goes back to waiting until its bundles are loaded; OnBundlesLoaded
    // then makes it active, which raises the activation event. The listeners are attached above so
    // that these changes are heard.
    if (pass->Data()->State != Save::BattlePassState::WaitingForActivation)
        pass->SwitchToState(Save::BattlePassState::WaitingForActivation);
    // The callback shares ownership of the pass, which therefore lives until the answer comes,
    // even if a reload has dropped it from _passes.
    pass->LoadBundles(Core::Callback<void(bool)>(this, [this, pass](bool success) { OnBundlesLoaded(pass, success); }));
}

void BattlePassController::OnBundlesLoaded(const Shared<BattlePass>& pass, bool success) {
    // A pass dropped by a reload answers into nothing.
    if (std::find(_passes.begin(), _passes.end(), pass) == _passes.end()) return;
    // After a failure the pass still counts as current and keeps its slot.
    pass->SwitchToState(success ? Save::BattlePassState::Active : Save::BattlePassState::WaitingForActivation);
    if (!success) return;
    if (ShortBattlePassSelector(*pass)) SetHadShortBattlePass(true);
    // The season may have run out while the bundles loaded, so the pass is updated now and not at
    // the next Act.
    pass->Update(CurrentServerTime());
}

void BattlePassController::AttachListenersToBattlePass(BattlePass& pass) {
    DetachListenersFromBattlePass(pass);
    pass.OnChangeState.Add(this, &BattlePassController::OnBattlePassStateChanged);
    pass.OnDataChanged.Add(this, &BattlePassController::OnBattlePassDataChanged);
}

void BattlePassController::DetachListenersFromBattlePass(BattlePass& pass) {
    pass.OnChangeState.Remove(this, &BattlePassController::OnBattlePassStateChanged);
    pass.OnDataChanged.Remove(this, &BattlePassController::OnBattlePassDataChanged);
}

void BattlePassController::OnBattlePassDataChanged() { ReportDataChange(); }

void BattlePassController::OnBattlePassStateChanged(BattlePass& pass, Save::BattlePassState state) {
    switch (state) {
        case Save::BattlePassState::Empty:
        case Save::BattlePassState::WaitingForActivation:
            return;
        case Save::BattlePassState::Active:
            (ShortBattlePassSelector(pass) ? OnShortBattlePassActivated : OnRegularBattlePassActivated).Raise(pass);
            return;
        case Save::BattlePassState::Complete: {
            // Detached first, so what the pass raises while its rewards are gathered does not come
            // back here; SaveNotTakenDrops reports the change itself.
            DetachListenersFromBattlePass(pass);
            SaveNotTakenDrops(pass);
            auto& current = ShortBattlePassSelector(pass) ? _short : _regular;
            // The slot may not hold this pass yet, as when it ends inside RestorePass. The object
            // is still used below, and _passes keeps it alive after the slot lets go.
            if (current.Get() == &pass) current.Reset();
            if (RegularBattlePassSelector(pass)) AddFinishedRegularBattlePass(pass.ID());
            return;
        }
    }
    throw std::logic_error(Core::Format("\"{0}\" BattlePass switched to unknown state: {1}",
                                        BattlePassTypeHelper::NameForLogs(pass.Type()), static_cast<int>(state)));
}

void BattlePassController::SaveNotTakenDrops(BattlePass& pass) {
    DropDataList records;
    const auto& stages = pass.RewardsByStep();
    // The current stage is included, within the bounds of the list: with 5 stages, a current stage
    // of 2 visits 0 to 2, one of 9 visits 0 to 4, and -1 visits none.
    for (std::int32_t stage = 0; stage <= pass.CurrentStage() && stage < static_cast<std::int32_t>(stages.size());
         ++stage) {
        const auto& rewards = stages[static_cast<std::size_t>(stage)];
        if (!pass.CheckItemIsTaken(stage, true))
            records.insert(records.end(), rewards.free.begin(), rewards.free.end());
        if (pass.IsPurchased() && !pass.CheckItemIsTaken(stage, false))
            records.insert(records.end(), rewards.paid.begin(), rewards.paid.end());
    }
    // Prizes that cost nothing in all would come for ever: such a round of prizes is given once.
    const bool freeRound = pass.HasBigPrize() && pass.PrizeRoundTickets() <= 0;
    // With 4 prizes taken and a PrizeCount of 3, a free round stops once TakenBigPrizes reaches 7.
    // The sum is made in 64 bits so that it cannot overflow. For a round that costs tickets
    // INT64_MAX sets no real limit, and CanTakeBigPrize ends the loop.
    const std::int64_t lastPrize = freeRound ? std::int64_t{pass.TakenBigPrizes()} + pass.PrizeCount() : INT64_MAX;
    while (pass.IsPurchased() && pass.HasBigPrize() && pass.CanTakeBigPrize() && pass.TakenBigPrizes() < lastPrize) {
        auto prize = pass.GiveBigPrizeDropDataOnly();
        records.insert(records.end(), prize.begin(), prize.end());
    }
    // A record that no reward set takes is logged and left out: the pass must still let its slot go.
    Drops pending;
    // The records already pending go through the same Drops as the new ones, so the saved list is
    // rebuilt whole and replaced, not appended to.
    for (const auto* list : {&_battlePassData->pendingBattlePassDrops, &records}) {
        for (const auto& record : *list) {
            try {
                pending.AddToDrops(record);
            } catch (const std::exception& error) {
                Core::Debug::LogErrorFormat("BattlePassController: a reward of pass {0} is not kept: {1}", pass.ID(),
                                            error.what());
            }
        }
    }
    _battlePassData->pendingBattlePassDrops = pending.GetAllDropDatas();
    ReportDataChange();
}

// Saved values.

bool BattlePassController::HadShortBattlePass() const { return _data && _data->hadShortBattlePassEvent; }

void BattlePassController::SetHadShortBattlePass(bool value) {
    _data->hadShortBattlePassEvent = value;
    ReportDataChange();
}

std::int32_t BattlePassController::BaseBattlePassOrder() const {
    return _battlePassData ? _battlePassData->currentBaseBattlePassOrder : 0;
}

void BattlePassController::SetBaseBattlePassOrder(std::int32_t value) {
    _battlePassData->currentBaseBattlePassOrder = value;
    ReportDataChange();
}

DropDataList BattlePassController::GetPendingBattlePassDrops() const {
    return _battlePassData ? _battlePassData->pendingBattlePassDrops : DropDataList();
}

void BattlePassController::ClearPendingBattlePassDrops(std::optional<std::size_t> count) {
    auto& pending = _battlePassData->pendingBattlePassDrops;
    // A count above the size is cut to it: with 3 records pending, 2 leaves the last one, while 5
    // or no count empties the list.
    const std::size_t removed = std::min(count.value_or(pending.size()), pending.size());
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(removed));
    ReportDataChange();
}

void BattlePassController::AddFinishedRegularBattlePass(std::int32_t id) {
    auto& finished = _battlePassData->finishedRegularBattlePasses;
    // An id is kept once; a repeat changes nothing and so reports nothing.
    if (std::find(finished.begin(), finished.end(), id) != finished.end()) return;
    finished.push_back(id);
    ReportDataChange();
}

// Analytics.

namespace {
// A negative stage is raised to 0 before the unsigned cast, which would turn -1 into 4294967295.
// An empty slot gives nullopt.
std::optional<AnalyticsBattlePass> Describe(const Shared<BattlePass>& pass) {
    if (!pass) return std::nullopt;
    return AnalyticsBattlePass{static_cast<std::uint32_t>(pass->ID()),
                               static_cast<std::uint32_t>(std::max(0, pass->CurrentStage())), pass->IsActive()};
}
}  // namespace

std::optional<AnalyticsBattlePass> BattlePassAnalytics::Regular() const {
    return _controller ? Describe(_controller->Regular()) : std::nullopt;
}

std::optional<AnalyticsBattlePass> BattlePassAnalytics::Short() const {
    return _controller ? Describe(_controller->Short()) : std::nullopt;
}

}  // namespace Quorlin::Game
