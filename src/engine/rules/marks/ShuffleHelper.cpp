/*
 * Deals marks to the board's tiles, leaving the choice of which tile gets which mark to the
 * derived generator's two Perform methods. Start generation builds a pool of whole triples, at
 * least as large as the tile list, and retries while the generator returns a negative code. The
 * boost uses the marks already on the board as its pool. Generators may use up the shared working
 * lists, so these are loaded again before each run. Init must come first, because board, bar and
 * random generator are reached through the stored API.
 */
#include "engine/rules/marks/ShuffleHelper.h"

#include <algorithm>

#include "engine/core/M3Exception.h"
#include "engine/core/M3Randomizer.h"
#include "engine/core/level/TypeName.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

namespace {
// Integer division rounds up to whole triples: 4 gives 6 / 3 * 3 = 6, while 3 stays 3 and 0 stays
// 0.
int RoundUpToMatches(int count) {
    constexpr int size = ShuffleHelper::MATCH_SIZE;
    return (count + size - 1) / size * size;
}
}  // namespace

void ShuffleHelper::Init(MechApi& api) { _api = Core::Ref<MechApi>(&api); }

int ShuffleHelper::TryPostLoad() {
    auto& board = *_api->MjBoardMech;
    if (board.CustomVariationsMode()) return 0;
    // Marks start at 1 because 0 stands for a tile without a mark.
    for (int mark = 1; mark <= board.VariationCount(); ++mark) _markIds.push_back(mark);
    return GenerateTileMarksForStart();
}

int ShuffleHelper::GenerateTileMarksForStart() {
    // Noted before the first attempt, because afterwards a dealt mark looks the same as a preset
    // one.
    _undefinedTiles.clear();
    LoadBoardTiles(_processingTiles);
    for (auto* tile : _processingTiles)
        if (tile->MarkId() == 0) _undefinedTiles.push_back(tile);
    for (int attempt = 0; attempt < MAX_START_GENERATION_ATTEMPTS; ++attempt) {
        LoadBoardTiles(_processingTiles);
        _processingMarkIds.clear();
        AddProcessingMarkIdsForManualMarkedTiles();
        // Presets are rounded up to triples, so three tiles preset to 1, 1 and 2 would need a pool
        // of 6 and are refused.
        if (_processingMarkIds.size() > _processingTiles.size()) {
            ClearWorkingLists();
            return LevelLoadingResultCode::NOT_ENOUGH_TILES_FOR_START_GENERATION;
        }
        // An empty alphabet could never fill the pool; the board refuses such levels before this.
        if (_markIds.empty() && _processingMarkIds.size() < _processingTiles.size()) break;
        Randomizer().ShuffleList(_markIds);
        AddProcessingMarkIdsForCount();
        Randomizer().ShuffleList(_processingMarkIds);
        int result = PerformGenerateTileMarksForStart();
        if (result == 0) {
            ClearWorkingLists();
            UpdateBoardCoverStates();
            return 0;
        }
        if (result > 0) {
            ClearWorkingLists();
            return result;
        }
        // Without this reset the next attempt would count the dealt marks as presets.
        for (auto* tile : _undefinedTiles) tile->SetMarkId(0);
        UpdateBoardCoverStates();
    }
    ClearWorkingLists();
    return LevelLoadingResultCode::FAILED_START_GENERATION;
}

void ShuffleHelper::ShuffleTileMarksForBoostAction() {
    LoadBoardTiles(_processingTiles);
    _processingMarkIds.clear();
    for (auto* tile : _processingTiles) _processingMarkIds.push_back(tile->MarkId());
    Randomizer().ShuffleList(_processingMarkIds);
    PerformShuffleTileMarksForBoostAction();
    _processingTiles.clear();
    UpdateBoardCoverStates();
}

M3Randomizer& ShuffleHelper::Randomizer() const { return _api->Random(); }

void ShuffleHelper::LoadBarMarkIds(std::vector<int>& output) const {
    output.clear();
    for (const auto& tile : _api->BarMech->Tiles()) output.push_back(tile->MarkId());
}

void ShuffleHelper::Fail(const std::string& message) const {
    throw M3Exception(DemangledTypeName(typeid(*this)), message, std::string(), 0);
}

void ShuffleHelper::ClearWorkingLists() {
    _processingTiles.clear();
    _processingMarkIds.clear();
    _extraMarkIds.clear();
    _openTiles.clear();
    _tempIntIntDict.clear();
    _tempIntList.clear();
    _barMarkIds.clear();
    _undefinedTiles.clear();
}

void ShuffleHelper::GetCountsByValue(const std::vector<int>& source, Counts& output) {
    output.clear();
    for (int value : source) ++output[value];
}

void ShuffleHelper::RemoveMatchesFromList(std::vector<int>& list, int matchSize, Counts& scratch) {
    GetCountsByValue(list, scratch);
    // The counts are taken before erasing, so the shrinking list does not disturb the loop: 4 4 7
    // 4 4 with size 3 becomes 7 4.
    for (auto& [value, count] : scratch) {
        int toRemove = matchSize * (count / matchSize);
        for (int i = 0; i < toRemove; ++i) RemoveFirst(list, value);
    }
}

bool ShuffleHelper::RemoveFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void ShuffleHelper::LoadBoardTiles(Tiles& output) const {
    output.clear();
    for (const auto& tile : _api->MjBoardMech->Tiles()) output.push_back(&*tile);
}

void ShuffleHelper::UpdateBoardCoverStates() const {
    auto& board = *_api->MjBoardMech;
    board.UpdateTilesCoverStates(board.Tiles(), true, nullptr);
}

void ShuffleHelper::AddProcessingMarkIdsForManualMarkedTiles() {
    _tempIntIntDict.clear();
    for (auto* tile : _processingTiles)
        if (tile->MarkId() != 0) ++_tempIntIntDict[tile->MarkId()];
    for (const auto& [mark, count] : _tempIntIntDict)
        _processingMarkIds.insert(_processingMarkIds.end(), RoundUpToMatches(count), mark);
}

// Tops up the pool with triples of the least used mark. With nine tiles, 1 1 1 in the pool and the
// alphabet ordered 2, 1, 3, it adds 2 2 2 and then 3 3 3. Seven tiles also get a pool of nine, so
// two marks stay undealt.
void ShuffleHelper::AddProcessingMarkIdsForCount() {
    _tempIntIntDict.clear();
    for (int mark : _markIds) _tempIntIntDict[mark] = 0;
    for (auto* tile : _processingTiles)
        if (tile->MarkId() != 0) _tempIntIntDict.TryEmplace(tile->MarkId(), 0);
    for (int mark : _processingMarkIds) ++_tempIntIntDict[mark];
    while (_processingMarkIds.size() < _processingTiles.size()) {
        int mark = SelectMarkIdWithMinimalCount();
        _processingMarkIds.insert(_processingMarkIds.end(), MATCH_SIZE, mark);
        _tempIntIntDict[mark] += MATCH_SIZE;
    }
}

// The strict comparison keeps the first mark on a tie, so the shuffled order of _markIds decides.
// The alphabet must not be empty, and each of its marks needs an entry in the counts, zeros
// included.
int ShuffleHelper::SelectMarkIdWithMinimalCount() const {
    int best = _markIds.front();
    int bestCount = *_tempIntIntDict.Find(best);
    for (int mark : _markIds) {
        int count = *_tempIntIntDict.Find(mark);
        if (count < bestCount) {
            best = mark;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace Quorlin::Engines
