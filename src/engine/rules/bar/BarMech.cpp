/*
 * Keeps the bar's tiles in a list whose order is the slot order, so inserting or erasing a tile
 * shifts its right-hand neighbours, which then fly to their new slots. A pick enters through
 * ReceiveTile; when a flight ends, OnSomeTileFixedInBar looks for three equal resting tiles, takes
 * them out and schedules the slide of the rest. The list changes at once while the drawing lags
 * behind, and _scheduledIndexChangeInfosByTileId holds the slides still waiting. A later pick,
 * removal or undo starts those slides right away and drops their records.
 */
#include "engine/rules/bar/BarMech.h"

#include <algorithm>

#include "engine/core/level/BaseLevel.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/board/MjBoardMechDescriptor.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/finish/FinishMech.h"
#include "engine/rules/hidden/HiddenTileMech.h"
#include "engine/rules/level/BarLevelMech.h"

namespace Quorlin::Engines {

namespace {
// 200 + 150 = 350 units of round time pass between a match and the slide.
constexpr int SLIDE_DELAY = BarMech::AFTER_MATCH_DELAY + BarMech::MATCH_EXTRA_DELAY;
}

void BarMech::Load(BaseLevel& level) {
    _hiddenTileMech = api->FindMech<HiddenTileMech>();
    _hasLockedSlot = level.GetMech<BarLevelMech>(false)->HasLockedSlot();
    // With SIZE 8 and a locked slot, 7 tiles fill the bar.
    _unlockedSlotCount = _hasLockedSlot ? BarMechDescriptor::SIZE - 1 : BarMechDescriptor::SIZE;
}

GridPoint BarMech::GetSlotCenterPointByIndex(int index) {
    // Offsets count from the middle of the row: with SIZE 8 and distance 1.0 the middle is 3.5, so
    // slot 0 lies 3.5 cells left of the board's middle and slot 7 as far right of it.
    const float middle = static_cast<float>(BarMechDescriptor::SIZE - 1) * 0.5f;
    const float boardMiddle = static_cast<float>(MjBoardMechDescriptor::BOARD_AREA.colCount) * 0.5f;
    return GridPoint(BarMechDescriptor::BASE_CENTER_ROW,
                     boardMiddle + BarMechDescriptor::SLOT_DISTANCE * (static_cast<float>(index) - middle));
}

int BarMech::IndexOf(const MjTile& tile) const {
    for (std::size_t i = 0; i < _tiles.size(); ++i)
        if (_tiles[i].Get() == &tile) return static_cast<int>(i);
    return -1;
}

// The end of the flight calls OnSomeTileFixedInBar, so a slide along the bar can complete a match
// just as a new pick can.
void BarMech::MoveTileToSlot(MjTile& tile, int index) {
    tile.MoveVisualTo(GetSlotCenterPointByIndex(index), MjTile::MOVE_SPEED,
                      MjTile::DoneHandler(this, &BarMech::OnSomeTileFixedInBar));
}

void BarMech::ReceiveTile(MjTile& targetTile) {
    int index = static_cast<int>(_tiles.size());
    // Searching from the right finds the last tile of the same mark, and the new one goes right
    // after it: A A B receiving A becomes A A A B with index 2. Without an equal mark it goes to
    // the end.
    for (int i = static_cast<int>(_tiles.size()) - 1; i >= 0; --i) {
        if (_tiles[i]->MarkId() == targetTile.MarkId()) {
            index = i + 1;
            break;
        }
    }
    _undoInfos.push_back({index});
    _tiles.insert(_tiles.begin() + index, api->GetTileById(targetTile.Id()));
    MjTileList tiles = _tiles;  // a listener may act on the bar
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        MjTile& tile = *tiles[i];
        // Tiles left of the insertion keep their slots and need no flight, except those whose
        // slide is still pending; they set off now.
        if (i < index && !_scheduledIndexChangeInfosByTileId.contains(tile.Id())) continue;
        MoveTileToSlot(tile, i);
        if (auto* observer = listener.Get()) {
            if (&tile == &targetTile)
                observer->OnTileStartMoveToBar(tile, i);
            else
                observer->OnTileStartMoveInBarToAnotherPosition(tile, i);
        }
    }
    // The callbacks already scheduled find no record after this and do nothing.
    _scheduledIndexChangeInfosByTileId.clear();
}

void BarMech::RemoveTile(MjTile& targetTile) {
    int index = IndexOf(targetTile);
    if (index < 0) return;
    _tiles.erase(_tiles.begin() + index);
    _scheduledIndexChangeInfosByTileId.erase(targetTile.Id());
    RelayFrom(index);
}

// Needs at least one undo record. The stored index fits the list as it was right after that pick,
// which is why the newest record is taken first.
void BarMech::UndoReceiveTile() {
    UndoInfo info = _undoInfos.back();
    _undoInfos.pop_back();
    _tiles.erase(_tiles.begin() + info.insertIndex);
    RelayFrom(info.insertIndex);
}

void BarMech::RelayFrom(int index) {
    MjTileList tiles = _tiles;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        MjTile& tile = *tiles[i];
        if (i < index && !_scheduledIndexChangeInfosByTileId.contains(tile.Id())) continue;
        MoveTileToSlot(tile, i);
        if (auto* observer = listener.Get()) observer->OnTileStartMoveInBarToAnotherPosition(tile, i);
    }
    _scheduledIndexChangeInfosByTileId.clear();
}

void BarMech::OnSomeTileFixedInBar(MjTile& tile) {
    if (auto* observer = listener.Get()) observer->OnTileFixedInBar(tile);
    if (auto hidden = _hiddenTileMech.Get()) hidden->OnTileFixedInBar(tile);
    // The match comes before the full-bar test: if the seventh tile in 7 open slots completes a
    // triple, 4 tiles remain and no check is requested for a full bar.
    CheckMatch(tile.MarkId());
    if (BarIsFilled()) api->FinishMech->SetNeedCheckWinOrFail();
}

int BarMech::SearchMatch(int markId) const {
    int runStart = -1;
    int runLength = 0;
    for (int i = 0; i < static_cast<int>(_tiles.size()); ++i) {
        const MjTile& tile = *_tiles[i];
        // A tile still in flight breaks a run just as another mark does, so a triple vanishes only
        // once all three are at rest.
        if (!tile.IsFixed() || tile.MarkId() != markId) {
            runLength = 0;
            continue;
        }
        if (runLength == 0) runStart = i;
        if (++runLength == MechApi::TILE_MATCH_SIZE) return runStart;
    }
    return -1;
}

void BarMech::CheckMatch(int markId) {
    int start = SearchMatch(markId);
    if (start < 0) return;
    api->BoostActionMech->ClearUndoPickActionCount();
    MjTileList matched(_tiles.begin() + start, _tiles.begin() + start + MechApi::TILE_MATCH_SIZE);
    for (const auto& tile : matched) {
        _scheduledIndexChangeInfosByTileId.erase(tile->Id());
        if (auto* observer = listener.Get()) observer->OnTileMatchedInBar(*tile);
    }
    _tiles.erase(_tiles.begin() + start, _tiles.begin() + start + MechApi::TILE_MATCH_SIZE);
    // The list already has the new order here; only the flights wait. In A B X X X C D the match
    // starts at 2, so C gets slot 2 and D slot 3, and a match at time 1000 stamps both with 1350.
    const int stamp = api->LevelRoundPassedTime() + SLIDE_DELAY;
    for (int i = start; i < static_cast<int>(_tiles.size()); ++i) {
        const int tileId = _tiles[i]->Id();
        _scheduledIndexChangeInfosByTileId.Insert(tileId, ScheduledIndexChangeInfo{i, stamp});
        api->ScheduleAction(SLIDE_DELAY,
                            Core::Callback<void()>(this, [this, tileId] { TryApplyScheduledIndexChange(tileId); }));
    }
    if (BarIsEmpty()) api->FinishMech->SetNeedCheckWinOrFail();
}

void BarMech::TryApplyScheduledIndexChange(int tileId) {
    const auto* info = _scheduledIndexChangeInfosByTileId.Find(tileId);
    // A callback acts only at the time stamped in the record, so one left over from an earlier
    // schedule does nothing.
    if (!info || info->stamp != api->LevelRoundPassedTime()) return;
    // Copied first, because the erase ends the record that info points to.
    const int index = info->index;
    _scheduledIndexChangeInfosByTileId.erase(tileId);
    Core::Shared<MjTile> tile = api->GetTileById(tileId);
    MoveTileToSlot(*tile, index);
    if (auto* observer = listener.Get()) observer->OnTileStartMoveInBarToAnotherPosition(*tile, index);
}

bool BarMech::TestIsReadyToReceiveOneMoreTile() {
    if (static_cast<int>(_tiles.size()) < _unlockedSlotCount) return true;
    // A full bar still accepts a pick when triples in it are about to free room: 7 tiles with
    // three of one mark leave 4, which is below 7.
    return GetWillNotMatchTileCount() < _unlockedSlotCount;
}

int BarMech::GetWillNotMatchTileCount() {
    _tempMatchStatusList.assign(_tiles.size(), MatchStatusType::Undefined);
    const int count = static_cast<int>(_tiles.size());
    int willNotMatch = 0;
    for (int i = 0; i < count; ++i) {
        // Already classed together with an earlier tile of the same mark.
        if (_tempMatchStatusList[i] != MatchStatusType::Undefined) continue;
        const int mark = _tiles[i]->MarkId();
        int sameMark = 0;
        for (int j = i; j < count; ++j)
            if (_tiles[j]->MarkId() == mark) ++sameMark;
        // Integer division keeps whole triples only: 4 equal tiles give 3 that will match and 1
        // that stays, 2 give none. Tiles in flight count here, unlike in SearchMatch.
        int matching = sameMark / MechApi::TILE_MATCH_SIZE * MechApi::TILE_MATCH_SIZE;
        for (int j = i; j < count; ++j) {
            if (_tiles[j]->MarkId() != mark) continue;
            if (matching > 0) {
                _tempMatchStatusList[j] = MatchStatusType::WillMatch;
                --matching;
            } else {
                _tempMatchStatusList[j] = MatchStatusType::WillNotMatch;
                ++willNotMatch;
            }
        }
    }
    return willNotMatch;
}

// Also refused when the bar is full with no triple on the way.
bool BarMech::TestSlotUnlockActionAllowed() { return _hasLockedSlot && TestIsReadyToReceiveOneMoreTile(); }

bool BarMech::TryUnlockSlot() {
    if (!_hasLockedSlot) return false;
    UnlockSlotSilently();
    if (auto* observer = listener.Get()) observer->OnBarSlotUnlocked();
    return true;
}

// Raises the limit used by both BarIsFilled and the pick test; the tiles keep their slots.
void BarMech::UnlockSlotSilently() {
    _hasLockedSlot = false;
    _unlockedSlotCount = BarMechDescriptor::SIZE;
}

}  // namespace Quorlin::Engines
