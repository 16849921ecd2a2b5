/*
 * Holds one reward set for each outcome of the tracking prompt and pays the one that matches. Load
 * copies both sets and shows their amounts; the base class asks the system and calls OnAnswer,
 * which passes the set and its record to GiveReward. That marks the record in the save and lets
 * Present pay, through the HUD if there is one. The window closes without waiting for the
 * presentation, while the close callback runs once it is done.
 */
#include "meta/windows/tracking/AskIDFAWindow.h"

#include <algorithm>
#include <utility>

#include "framework/Debug.h"
#include "framework/process/SerialProcess.h"
#include "library/records/prompts/RewardLibItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "offers/ui/decorskin/DecorPlusNpcSkinItem.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

STAGE_REGISTER(AskIDFAWindow);

namespace {
constexpr int HardCurrency = 2;

std::string HardAmount(const Drops& drops) {
    // A set with 100 of this currency gives "100"; a set without it gives "0".
    const auto hard = drops.GetMoneyDropByCurrencyId(HardCurrency);
    return std::to_string(hard ? hard->value : 0);
}
}  // namespace

void AskIDFAWindow::Bind(Core::Fields& fields) {
    TrackingPermissionWindow::Bind(fields);
    FIELDS(fields, _acceptItem, _acceptDescription, _refuseDescription, _acceptHard, _refuseHard);
}

void AskIDFAWindow::Load(Core::Shared<RewardLibItem> acceptRewardLibItem,
                         Core::Shared<RewardLibItem> refuseRewardLibItem, Core::Callback<void()> onClose) {
    SetClosedByHiderClick(false);
    _acceptRewardLibItem = std::move(acceptRewardLibItem);
    _refuseRewardLibItem = std::move(refuseRewardLibItem);
    // A missing record leaves an empty set: its amount reads 0, and GiveReward will find nothing
    // to pay.
    _acceptDropData = _acceptRewardLibItem ? _acceptRewardLibItem->Drop() : Drops();
    _refuseDropData = _refuseRewardLibItem ? _refuseRewardLibItem->Drop() : Drops();
    if (_acceptHard) _acceptHard->SetText(HardAmount(_acceptDropData));
    if (_refuseHard) _refuseHard->SetText(HardAmount(_refuseDropData));
    const auto& texts = Locale().askIDFA;
    if (_acceptDescription) _acceptDescription->SetText(texts.rewardAccept);
    if (_refuseDescription) _refuseDescription->SetText(texts.rewardRefuse);
    // The accept item shows what allowing adds besides the crystals.
    if (_acceptItem) _acceptItem->GetNode().SetActive(SetDecorSkins());
    // Comes last because it runs AfterLoad and logs the opening, which should find the content in
    // place.
    LoadCommon(std::move(onClose));
}

bool AskIDFAWindow::SetDecorSkins() {
    // Only the first skin is looked at: if that entry is null the item stays hidden, even if
    // others follow.
    if (!_acceptItem || _acceptDropData.decorSkins.empty() || !_acceptDropData.decorSkins.front()) return false;
    _acceptItem->Load(_acceptDropData.decorSkins.front()->id);
    return true;
}

void AskIDFAWindow::OnAnswer(EAuthorizationStatus status) {
    // Authorized alone counts as acceptance; every other status leads to the refusal set.
    const bool accepted = status == EAuthorizationStatus::Authorized;
    GiveReward(accepted ? _acceptDropData : _refuseDropData, accepted ? _acceptRewardLibItem : _refuseRewardLibItem);
    GameAnalyticsController::LogEvent(
        IDFAWindowMetaData(accepted ? Accept : Refused, GameEventName::IDFAWindowMeta, EBroadcastChannel::Default));
}

void AskIDFAWindow::GiveReward(const Drops& drops, const Core::Shared<RewardLibItem>& record) {
    auto player = Player::Instance();
    auto data = player ? player->GetData() : Core::Shared<Save::PlayerData>();
    if (!record || drops.IsEmpty() || !data) {
        Core::Debug::LogError("AskIDFAWindow: no reward was given to user");
        return Finish();
    }
    auto& received = data->rewards;
    // With ids 7 and 9 in the save, record 9 ends here and record 8 goes on to be paid.
    if (std::find(received.begin(), received.end(), record->id) != received.end()) {
        // The record was received before: its gift is credited once per player.
        Core::Debug::Log("AskIDFAWindow: reward " + std::to_string(record->id) + " was received before");
        return Finish();
    }
    // Marked and credited in the same save: the presentation credits the set as it loads.
    received.push_back(record->id);
    // Told by comparing with the accept record held since Load, as the system's status is not
    // passed down here.
    const std::string status = record == _acceptRewardLibItem ? Accept : Refused;
    auto onClose = Core::Callback<void()>(this, [this] { RunCloseCallback(); });
    auto manager = WindowManager::Instance();
    // A chain already under way, or no manager at all, means presenting directly. Otherwise the
    // presentation becomes a chain of its own, and the close callback runs when that chain ends.
    if (!manager || manager->HasWindowsChain()) {
        Present(drops, status, onClose);
    } else {
        // The action captures the set and status by value, since it may run after GiveReward has
        // returned.
        auto chain = Core::MakeShared<Core::SerialProcess>(false, "AskIDFAWindow.GiveReward");
        chain->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(
            this, [this, drops, status](Core::ProcessDone done) { Present(drops, status, done); }));
        manager->BeginWindowChainProcess(chain, onClose);
    }
    // Finish would be wrong here: it runs the close callback at once, before the presentation is
    // done.
    Close();
}

void AskIDFAWindow::Present(const Drops& drops, const std::string& status, Core::Callback<void()> onDone) {
    auto hud = GameUIController::Instance();
    // Without a HUD the set is applied directly and completion is reported at once, so a waiting
    // chain or close callback is not left hanging.
    if (!hud) {
        drops.ApplyRealDrops(true);
        if (onDone) onDone();
        return;
    }
    RestorePurchaseParams params;
    params.drops = drops;
    params.PlaceTag = PlaceTag;
    params.LOGType = LogType;
    params.Status = status;
    params.dropManagement = DropManagement::All;
    hud->ShowRestorePurchaseOverlay(params, std::move(onDone));
}

}  // namespace Quorlin::Game
