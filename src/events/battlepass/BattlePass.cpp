/*
 * Runs one battle pass season on a working copy, _data, kept beside the record in the player's
 * save. Init comes first: it stores the accessors, binds the pass to the save record and fills the
 * copy. TryActivate swaps in a fresh season, Update counts down while the state is Active, and
 * Finish closes the season. SwitchToState and SetBeginBuyTime change the copy first and then call
 * WriteToSave, which skips a record that is no longer bound or carries another season's id.
 */
#include "events/battlepass/BattlePass.h"

#include "events/battlepass/AssetsLoadingHelper.h"
#include "events/battlepass/BattlePassPorts.h"
#include "framework/Debug.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/OnlineMonitor.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"

namespace Quorlin::Game {

BattlePass::BattlePass(Core::Shared<BattlePassLibItem> libItem, BattlePassType type)
    : _libItem(std::move(libItem)), _type(type) {}

BattlePass::~BattlePass() = default;

void BattlePass::Init(DataGetter getter, DataSetter setter) {
    _getter = getter;
    _setter = setter;
    auto saved = GetSaveData();
    // An empty slot gets a new record, which is then read back through the getter so that the pass
    // binds to the object the save really holds.
    if (!saved && _setter) {
        auto player = Player::Instance();
        if (player && player->GetData() && player->GetData()->battlePass) {
            _setter(*player->GetData()->battlePass, MakeShared<Save::BattlePassData>());
            saved = GetSaveData();
        }
    }
    _boundRecord = saved ? Core::Ref<Save::BattlePassData>(saved) : Core::Ref<Save::BattlePassData>();
    // Only a record of this very season is loaded. With saved id 7 and a content record of id 8
    // the pass starts from defaults, and the saved season stays as it is until TryActivate
    // succeeds.
    if (saved && saved->id != 0 && saved->id == ID())
        LoadFromSave(*saved);
    else
        CreateDefaultData();
    _data->PostLoad();
    if (!IsValid())
        Core::Debug::LogErrorFormat("Data is not valid! BattlePass type: {0} id: {1} ",
                                    BattlePassTypeHelper::NameForLogs(_type), saved ? saved->id : 0);
    const auto* record = Record();
    _uiBundle = record ? record->UIBundleLibItem() : Core::Shared<BundleLibItem>();
    _artBundle = record ? record->ArtBundleLibItem() : Core::Shared<BundleLibItem>();
    _bundleLoader = MakeShared<AssetsLoadingHelper>(std::vector<Core::Shared<BundleLibItem>>{_uiBundle, _artBundle});
}

// Looks the record up afresh on each call, so a replaced save document shows up as a different
// object.
Core::Shared<Save::BattlePassData> BattlePass::GetSaveData() const {
    auto player = Player::Instance();
    if (!player || !_getter) return {};
    const auto& document = player->GetData();
    if (!document || !document->battlePass) return {};
    return _getter(*document->battlePass);
}

Core::Shared<Save::BattlePassData> BattlePass::BoundSaveData() const {
    auto saved = GetSaveData();
    // Compares identity, not content: an equal record in a newly loaded document does not count
    // until Init binds to it.
    if (!saved || saved.Get() != _boundRecord.Get()) return {};
    return saved;
}

void BattlePass::LoadFromSave(const Save::BattlePassData& saved) {
    _data = MakeShared<BattlePassLocalPlayerData>();
    _data->LoadFrom(saved);
}

void BattlePass::CreateDefaultData() {
    _data = MakeShared<BattlePassLocalPlayerData>();
    _data->Id = _libItem ? _libItem->id : 0;
    _data->Type = _type;
}

// A refused write is silent: the change stays in the working copy and OnDataChanged is not raised.
void BattlePass::WriteToSave() {
    if (!IsValid()) return;
    auto saved = BoundSaveData();
    if (!saved) return;
    // The slot is shared by every pass of the kind: a pass whose season is no longer the saved
    // one must not overwrite the current pass's record.
    if (saved->id != 0 && saved->id != _data->Id) return;
    _data->WriteTo(*saved);
    OnDataChanged.Raise();
}

void BattlePass::WriteTakenListsToSave() {
    if (!IsValid()) return;
    auto saved = BoundSaveData();
    // Stricter than WriteToSave: a saved id of 0 is not accepted for a season with a nonzero id,
    // because writing the lists alone would leave a record without its season. OnDataChanged is
    // not raised here.
    if (!saved || saved->id != _data->Id) return;
    saved->collectedFreeEventItemNumbers = _data->CollectedFreeEventItemNumbers;
    saved->collectedPaidEventItemNumbers = _data->CollectedPaidEventItemNumbers;
}

bool BattlePass::TryActivate(std::int32_t now) {
    if (now == 0) return false;
    if (!IsValid()) {
        Core::Debug::LogError("BattlePass::TryActivate: data is not valid");
        return false;
    }
    if (_data->State == BattlePassState::Active) return false;
    auto player = Player::Instance();
    if (!player || !player->CheckTargeting(_libItem->targeting)) return false;
    std::int32_t endStamp = 0;
    if (!CheckCanActivate(now, endStamp)) return false;

    auto fresh = MakeShared<BattlePassLocalPlayerData>();
    // The season starts in Empty, and this method does not call SwitchToState, so OnChangeState is
    // not raised. Update ignores the pass until its state is Active.
    fresh->State = BattlePassState::Empty;
    fresh->Id = ID();
    fresh->Type = _type;
    fresh->StartStamp = now;
    fresh->EndStamp = endStamp;
    fresh->LastTicketTime = now;
    fresh->PostLoad();
    _data = fresh;
    _timeLeft = 0;
    _earnedTicketsCount = 0;
    // A window left over from the previous season must not hold back this one's rewards.
    _needsToDisposeWindow = false;
    if (!IsValid()) {
        Core::Debug::LogError("BattlePass::TryActivate: data is not valid after PostLoad");
        return false;
    }
    // WriteToSave would not do here, as it refuses a record with another nonzero id: with 7 saved
    // and 8 starting, the new season would not be stored.
    auto saved = BoundSaveData();
    if (saved) {
        // The new season replaces the previous record of the kind, whichever pass wrote it.
        _data->WriteTo(*saved);
        OnDataChanged.Raise();
    }
    return true;
}

void BattlePass::LoadBundles(Core::Callback<void(bool)> onDone) {
    // When this returns early, onDone is not called.
    if (!IsValid() || !_bundleLoader) return;
    _bundleLoader->LoadAssets(std::move(onDone));
}

void BattlePass::Update(std::int32_t now) {
    if (now == 0 || !IsValid() || _data->State != BattlePassState::Active) return;
    // The last second still belongs to the season. With EndStamp 1000, now 990 leaves 10, now 1000
    // leaves 0 with the pass still active, and now 1001 finishes it.
    if (_data->EndStamp < now) {
        _timeLeft = 0;
        Finish();
    } else {
        _timeLeft = _data->EndStamp - now;
    }
    // Also raised by the update that ends the season, with 0; later updates return early because
    // the state is Complete.
    OnUpdate.Raise(_timeLeft);
}

void BattlePass::Finish() {
    SwitchToState(BattlePassState::Complete);
    DisablePurchasedEffects();
    auto windows = BattlePassPorts::Windows;
    bool disposed = false;
    if (windows) {
        disposed = windows->TryDisposeWindowAsset(WindowName());
        // The purchase window is tried only once the main window has gone.
        if (disposed) windows->TryDisposeWindowAsset(BuyWindowName());
    }
    // Set as well when there is no window port, so the disposal stays marked as still to be done.
    if (!disposed) _needsToDisposeWindow = true;
    PerformFinish();
}

void BattlePass::SwitchToState(BattlePassState state) {
    if (!_data) return;
    _data->State = state;
    // Saved before the event, so listeners to OnChangeState find the record already written if the
    // write was accepted. The event is raised even when the state is the same as before.
    WriteToSave();
    OnChangeState.Raise(*this, state);
}

bool BattlePass::IsValid() const { return _data && _data->IsValid() && _data->Type == _type; }

bool BattlePass::IsActive() const { return _data && _data->State == BattlePassState::Active; }

bool BattlePass::IsReadyToShow() const {
    if (!_data || _data->State != BattlePassState::Active) return false;
    // The monitor itself: the developer's connection switch does not hide the pass.
    auto monitor = Core::OnlineMonitor::Instance();
    return monitor && monitor->IsInternetAvailable();
}

std::int32_t BattlePass::ID() const { return _libItem ? _libItem->id : 0; }

std::int32_t BattlePass::StartStamp() const { return _data ? _data->StartStamp : 0; }

std::int32_t BattlePass::EndStamp() const { return _data ? _data->EndStamp : 0; }

std::int32_t BattlePass::BeginBuyTime() const { return _data ? _data->BeginBuyTime : 0; }

void BattlePass::SetBeginBuyTime(std::int32_t value) {
    // Needs the working copy that Init creates; unlike the getters above, there is no fallback for
    // a missing one.
    _data->BeginBuyTime = value;
    WriteToSave();
}

std::string BattlePass::UpdateTimer(std::int32_t seconds) {
    return Game::Utils::TimeUtil::SecondsToTimeString(seconds);
}

// The pointer is borrowed. TryActivate replaces _data, so it should not be kept across that call.
const BattlePassLibItem* BattlePass::Record() const {
    if (_data && _data->LibItem) return _data->LibItem.Get();
    return _libItem.Get();
}

void BattlePass::DebugActivate() {
    OnBought();
    if (IsPurchasedEffectsEnabled()) ChangeLivesMaxCount();
}

void BattlePass::DebugReset() {
    _timeLeft = 0;
    // The kind's own reset runs before Finish, which then writes the Complete state whatever the
    // state was before.
    PerformDebugReset();
    Finish();
}

}  // namespace Quorlin::Game
