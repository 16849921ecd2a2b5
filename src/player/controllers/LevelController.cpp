/*
 * Tracks the way through the ordered levels inside the save document's level part, which
 * ReloadData binds and Clear lets go. The other methods use that part without a null check, so
 * ReloadData has to run first. A level starts with SetPlayingLevel and ends in FinishLevel or,
 * when it never ran, in CancelPlayingLevel.
 */
#include "player/controllers/LevelController.h"

#include <algorithm>
#include <string>

#include "library/records/level/LevelLibrary.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/LevelData.h"
#include "net/analytics/services/FirebaseAnalyticsService.h"
#include "player/SyncManager.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"

namespace Quorlin::Game {
namespace {

constexpr const char* CurrentLevelOrderKey = "currentLevelOrder";

// Without a SyncManager instance the request is dropped, so callers need no check of their own.
void RequestSync(bool force) {
    if (auto sync = SyncManager::Instance()) sync->UpdateData({}, force);
}

}  // namespace

LevelController::LevelController() = default;
LevelController::~LevelController() = default;

void LevelController::ReloadData(const Shared<Save::PlayerData>& data) { _levelData = data->levels; }

void LevelController::Clear() { _levelData.Reset(); }

void LevelController::Init() { _statistics = MakeShared<LevelStatistics>(); }

// Subscribers are dropped here and not in Clear, so they stay subscribed when just the document is
// let go.
void LevelController::Dispose() {
    OnCurrentLevelChanged.Clear();
    Clear();
}

std::uint32_t LevelController::CurrentLevelOrder() const { return _levelData->currentLevelOrder; }

std::int32_t LevelController::CurrentLevelId() const {
    auto library = LevelLibrary::Instance();
    if (!library) return 0;
    const auto& levels = library->LevelsByOrder();
    if (levels.empty()) return 0;
    // The order is a zero-based position that keeps growing past the last level: with 10 levels,
    // order 12 gives min(12, 9) = 9. The empty check above keeps size() - 1 from wrapping around.
    const auto position = std::min<std::size_t>(_levelData->currentLevelOrder, levels.size() - 1);
    return levels[position] ? levels[position]->id : 0;
}

bool LevelController::IsPlayingLevel() const { return _levelData->isPlayingLevel; }
bool LevelController::IsLastLevelFailed() const { return _levelData->failStreak != 0; }
std::int32_t LevelController::LastPlayedSeed() const { return _levelData->lastPlayedSeed; }

void LevelController::SetPlayingLevel() {
    _levelData->isPlayingLevel = true;
    DispatchInternalDataChanged();
    RequestSync(false);
}

// Leaves the order and the fail streak alone, so the level counts as neither won nor lost.
void LevelController::CancelPlayingLevel() {
    _levelData->isPlayingLevel = false;
    DispatchInternalDataChanged();
}

void LevelController::FinishLevel(bool won, const Drops* reward) {
    // Held: a handler of the events raised below may replace the document.
    const Shared<Save::LevelData> held = _levelData;
    auto& level = *held;
    level.isPlayingLevel = false;
    if (won) {
        // The record is built before the order and the streak change: it reports the level won.
        GameAnalyticsController::LogEvent(CompleteLevelData(reward, EBroadcastChannel::Default));
        level.failStreak = 0;
        // The order grows before the event, so a handler that asks for the current level gets the
        // next one.
        ++level.currentLevelOrder;
        OnCurrentLevelChanged.Raise();
        FirebaseAnalyticsService::SetUserMetadata(CurrentLevelOrderKey, std::to_string(level.currentLevelOrder));
    } else {
        GameAnalyticsController::LogEvent(FailedLevelData(EBroadcastChannel::Default));
        // The loss is logged while failStreak still holds the earlier losses: on a third loss in a
        // row it is 2 there and becomes 3 here.
        ++level.failStreak;
    }
    RequestSync(true);
    DispatchInternalDataChanged();
}

void LevelController::SetPlayedLevelSeed(std::int32_t seed) {
    _levelData->lastPlayedSeed = seed;
    DispatchInternalDataChanged();
}

}  // namespace Quorlin::Game
