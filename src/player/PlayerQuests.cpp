/*
 * Charges for and completes story quests, hands out the daily bonus and the starting rewards, and
 * converts older saves. Paying for a quest takes two calls: PayAndProcessQuest checks the price,
 * lowers the fake money and stores the remaining work, which ExecuteLastQuestProcess runs later.
 * Until that second call the quest is neither started on its completion nor really paid.
 * Subcontrollers are tested before use, because they may be absent.
 */
#include <algorithm>

#include "framework/Debug.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "library/rewards/DropData.h"
#include "library/rewards/Drops.h"
#include "library/rewards/Price.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/PlayerPorts.h"
#include "player/controllers/DailyBonusController.h"
#include "player/controllers/DecorController.h"
#include "player/controllers/DropController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/PriceController.h"
#include "player/controllers/QuestController.h"
#include "player/save/PlayerData.h"
#include "player/save/story/NpcData.h"
#include "player/save/story/QuestData.h"

namespace Quorlin::Game {
namespace {

// Stands both for a missing quest or controller and for a price the player cannot pay; a caller
// cannot tell them apart.
constexpr std::int32_t QuestFailed = -1;
constexpr std::int32_t SoftCurrency = 1;
constexpr std::int32_t DailyDropCountPerPart = 100;
constexpr float DailyFlightSeconds = 1.0f;
constexpr std::int32_t DailyPreviewWeek = 3;
constexpr std::int32_t DailyPreview = 2;
constexpr std::int32_t MigratedNpc = 1;
// Both ends are included, so the migration checks six skins, 150 to 155.
constexpr std::int32_t FirstPaidSkin = 150;
constexpr std::int32_t LastPaidSkin = 155;

/// Ends the running mark of the pending quest step even when the step throws.
struct RunningMark {
    bool& running;
    explicit RunningMark(bool& flag) : running(flag) { running = true; }
    ~RunningMark() { running = false; }
};

}  // namespace

std::int32_t Player::TryCompleteQuest(const Shared<QuestLibItem>& quest) { return PayAndProcessQuest(quest); }

std::int32_t Player::PayAndProcessQuest(const Shared<QuestLibItem>& quest) {
    if (!quest || !_price || !_quests || !_money) return QuestFailed;
    const Game::Price& price = quest->GetPrice();
    // Checked before anything changes, so a refusal leaves the fake money and any stored step as
    // they were.
    if (!_price->CheckCanPayPrice(price)) return QuestFailed;
    const std::int32_t transaction = _price->GetTransactionId(price);
    const std::int32_t soft = price.GetSoft();
    // The step holds the quest by shared pointer, which keeps it alive until the step runs, and
    // tests the controllers again because they may be gone by then. Storing it replaces a step
    // that has not run yet.
    _lastQuestProcess = Callback<void()>(this, [this, quest] {
        if (_quests) _quests->StartQuestCompletion(*quest);
        if (_price) _price->PayQuestPrice(quest->GetPrice());
    });
    // The soft price leaves the fake balance right away, while the real payment waits in the
    // stored step. A soft price of 50 gives -50 here and in the event.
    _money->ChangeFakeMoneyData(SoftCurrency, -soft);
    GameAnalyticsController::LogEvent(
        DropChangedMetaData("quest_complete", "spend", EBroadcastChannel::Default, -soft, 0, {}, {}, {}, 0, {}));
    return transaction;
}

void Player::ExecuteLastQuestProcess() {
    if (_lastQuestProcessRunning) {
        Core::Debug::LogError("Recursively invoked ExecuteLastQuestProcess!");
        return;
    }
    RunningMark mark(_lastQuestProcessRunning);
    // Taken out and cleared before it runs, so a new step that this one stores through
    // PayAndProcessQuest is not wiped afterwards, and a later call cannot run the same step twice.
    auto step = std::move(_lastQuestProcess);
    _lastQuestProcess = {};
    step();
}

bool Player::NeedPayForQuest(const Shared<QuestLibItem>& quest) const {
    return quest && _quests && _quests->NeedPayForQuest(*quest);
}

void Player::ResumeQuest(const Shared<QuestLibItem>& quest) {
    if (quest && _quests) _quests->ResumeQuest(*quest);
}

void Player::ResumeCurrentQuest() {
    if (!_quests) return;
    // Only the first of the current quests is resumed. If the library has no record of its id,
    // nothing happens.
    const auto current = _quests->CurrentQuests();
    if (current.empty()) return;
    auto library = QuestLibrary::Instance();
    auto quest = library ? library->GetItem(current.front().QuestId) : Shared<QuestLibItem>();
    if (quest) _quests->ResumeQuest(*quest);
}

void Player::PickupDailyBonus(const Drops& drops, float fromX, float fromY, Callback<void()> onDone, bool animated) {
    if (!_drop || !_dailyBonus) return;
    // Keeps the drops as they were before being applied, for the analytics event at the end.
    const Drops before = drops.Clone();
    if (animated) {
        // The goods and the pickup are booked before the flight starts; the transaction number
        // links the flight to them.
        const std::int32_t transaction = _drop->ApplyAnimatedDrop(drops);
        _dailyBonus->PickupBonus();
        const std::int32_t day = _dailyBonus->CurrentDayIndex();
        // The day is read after the pickup. Days 7 and 14 give 3, other days 2.
        const std::int32_t preview = day == 7 || day == 14 ? DailyPreviewWeek : DailyPreview;
        if (PlayerPorts::RewardFlights)
            PlayerPorts::RewardFlights->ShowHudDrop(drops, fromX, fromY, transaction, DailyDropCountPerPart,
                                                    DailyFlightSeconds, preview, std::move(onDone), true, true);
        else
            onDone();
    } else {
        _drop->ApplyInstantDrop(drops);
        _dailyBonus->PickupBonus();
        onDone();
    }
    GameAnalyticsController::LogEvent(
        DropChangedMetaData("daily_bonus", "reward", EBroadcastChannel::Default, before, 0));
}

void Player::GrantStartingRewards() {
    auto control = ControlLibrary::Instance();
    if (!_drop || !control || !control->Client()) return;
    // Null records are skipped and the rest are applied together as one drop.
    DropDataList records;
    for (const auto& record : control->Client()->initialDrops)
        if (record) records.push_back(*record);
    _drop->ApplyInstantDrop(Drops(records));
}

void Player::MigrateData() {
    // A new document has nothing to convert.
    if (_isNewData || !_localData) return;
    // Skins that later became paid move from the owned list of the first character to its paid list.
    for (const auto& npc : _localData->npcData->npcs) {
        if (npc->id != MigratedNpc) continue;
        // Skin 152 in availableSkins is removed there and added to paidSkins unless that list
        // already has it. The search starts afresh for each skin, as erasing invalidates the
        // iterator.
        for (std::int32_t skin = FirstPaidSkin; skin <= LastPaidSkin; ++skin) {
            auto& available = npc->availableSkins;
            const auto found = std::find(available.begin(), available.end(), skin);
            if (found == available.end()) continue;
            available.erase(found);
            if (std::find(npc->paidSkins.begin(), npc->paidSkins.end(), skin) == npc->paidSkins.end())
                npc->paidSkins.push_back(skin);
        }
    }
    // Each completed quest's decor owns its default skins.
    auto quests = QuestLibrary::Instance();
    auto skins = DecorSkinLibrary::Instance();
    // Without both libraries and the decor controller, only the skin move above takes place; the
    // save is requested either way.
    if (quests && skins && _decor) {
        for (const auto& completed : _localData->quests->completedQuests) {
            auto quest = quests->GetItem(completed->id);
            auto decor = quest ? quest->DecorItem() : Shared<DecorLibItem>();
            if (!decor) continue;
            for (const auto& skin : skins->EnumerateDefaultSkinsForDecor(decor->id))
                _decor->AddSkin(decor->scenePath, skin->systemId);
        }
    }
    SaveData();
}

}  // namespace Quorlin::Game
