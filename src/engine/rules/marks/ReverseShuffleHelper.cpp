/*
 * Deals marks in an order that can be played backwards. Both entry points run GenerateTileMarks,
 * which builds the list of matches and the cover relations once, then repeats shuffle, deal and
 * check until a result passes. Tiles are addressed by their position in _processingTilesBackup, so
 * that list must keep its order from PrepareCoverCounts to the last check. _tempIntIntDict is
 * scratch space that each count overwrites.
 */
#include "engine/rules/marks/ReverseShuffleHelper.h"

#include <algorithm>

#include "engine/core/M3Randomizer.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

namespace {
bool Intersect(const MjTile& a, const MjTile& b) {
    return MjTile::GetTilesLogicalIntersectionType(a, b) != MjTile::LogicalIntersectionType::None;
}
}  // namespace

int ReverseShuffleHelper::PerformGenerateTileMarksForStart() {
    GenerateTileMarks();
    return 0;
}

void ReverseShuffleHelper::PerformShuffleTileMarksForBoostAction() { GenerateTileMarks(); }

void ReverseShuffleHelper::GenerateTileMarks() {
    PrepareProcessingMatchMarkIds();
    // More tiles than the distribution's iterations can never be dealt; say so before counting covers.
    if (_processingTiles.size() >= static_cast<std::size_t>(MAX_DISTRIBUTION_ITERATIONS))
        Fail("Infinite loop detected!");
    _processingTilesBackup = _processingTiles;
    PrepareCoverCounts();
    // Counting from 1 allows at most 39 attempts. If none passes the check, the marks of the last
    // attempt stay on the tiles.
    for (int attempt = 1; attempt < GENERATION_RETRY_COUNT; ++attempt) {
        ShuffleProcessingMatchMarkIds();
        DistributeProcessingProcessingMatchMarkIdsOnProcessingTiles();
        // Dealing empties the working list, so it is restored for the next attempt and for whoever
        // reads it afterwards.
        _processingTiles = _processingTilesBackup;
        if (CheckResultIsGood()) break;
    }
    _processingTilesBackup.clear();
}

void ReverseShuffleHelper::PrepareProcessingMatchMarkIds() {
    _processingMatchMarkIds.clear();
    GetCountsByValue(_processingMarkIds, _tempIntIntDict);
    _markIdsCount = static_cast<int>(_tempIntIntDict.size());
    // Each pass takes one match per mark, which spreads equal marks apart: with triples, counts A
    // 6 and B 3 give A, B, A rather than A, A, B. Leftovers smaller than a match are not listed
    // here.
    for (int passes = 0;;) {
        bool appended = false;
        for (auto& [mark, count] : _tempIntIntDict) {
            if (count < MATCH_SIZE) continue;
            _processingMatchMarkIds.push_back(mark);
            count -= MATCH_SIZE;
            appended = true;
        }
        if (!appended) break;
        if (++passes > MAX_MATCH_PASSES) Fail("infinite loop detected!");
    }
    _specMatchInfos.clear();
    LoadBarMarkIds(_barFixedMarkIds);
    RemoveMatchesFromList(_barFixedMarkIds, MATCH_SIZE, _tempIntIntDict);
    GetCountsByValue(_barFixedMarkIds, _tempIntIntDict);
    for (const auto& [mark, count] : _tempIntIntDict) {
        // The 0 only holds a place at the end of the list; ShuffleProcessingMatchMarkIds writes
        // the real mark once the order of the special matches is drawn.
        _processingMatchMarkIds.push_back(0);
        _specMatchInfos.push_back({mark, count});
    }
    _specMatchCount = static_cast<int>(_specMatchInfos.size());
    _processingMatchMarkIdsCount = static_cast<int>(_processingMatchMarkIds.size());
}

void ReverseShuffleHelper::ShuffleProcessingMatchMarkIds() {
    const int ordinaryCount = _processingMatchMarkIdsCount - _specMatchCount;
    auto& random = Randomizer();
    for (int round = 0; round < MATCH_MARK_IDS_SHUFFLE_RETRY_COUNT; ++round) {
        // Shuffling stays within windows of one pass, so copies of a mark remain spread out. Seven
        // ordinary matches of three marks are shuffled as positions 0-2, 3-5 and 6.
        for (int start = 0; _markIdsCount > 0 && start < ordinaryCount; start += _markIdsCount)
            random.ShuffleListRange(_processingMatchMarkIds, start, std::min(_markIdsCount, ordinaryCount - start));
        if (_specMatchCount > 0) {
            // Special matches stay last in the list, so they are opened last, on tiles dealt late;
            // played backwards, they are completed early, which frees the bar.
            random.ShuffleList(_specMatchInfos);
            SortByInBarCount(_specMatchInfos);
            for (int i = 0; i < _specMatchCount; ++i)
                _processingMatchMarkIds[ordinaryCount + i] = _specMatchInfos[i].markId;
        }
        // If every round leaves equal neighbours, the last order is used as it is.
        if (!TestListHasTwoInRow(_processingMatchMarkIds)) break;
    }
}

void ReverseShuffleHelper::SortByInBarCount(std::vector<SpecMatchInfo>& infos) {
    auto compareSwap = [&infos](std::size_t a, std::size_t b) {
        if (SpecMatchInfo::CompareByInBarCount(infos[a], infos[b]) > 0) std::swap(infos[a], infos[b]);
    };
    if (infos.size() == 2) {
        compareSwap(0, 1);
    } else if (infos.size() == 3) {
        // This swap order is not stable: A2, B2, C1 becomes C1, B2, A2, while the insertion sort
        // below would give C1, A2, B2. Changing it would alter the marks dealt from the same
        // random sequence.
        compareSwap(0, 1);
        compareSwap(0, 2);
        compareSwap(1, 2);
    } else {
        for (std::size_t i = 1; i < infos.size(); ++i)
            for (std::size_t j = i; j > 0 && SpecMatchInfo::CompareByInBarCount(infos[j - 1], infos[j]) > 0; --j)
                std::swap(infos[j - 1], infos[j]);
    }
}

bool ReverseShuffleHelper::TestListHasTwoInRow(const std::vector<int>& list) {
    return std::adjacent_find(list.begin(), list.end()) != list.end();
}

void ReverseShuffleHelper::PrepareCoverCounts() {
    const std::size_t count = _processingTilesBackup.size();
    _lowerCoverCounts.assign(count, 0);
    _covered.resize(count);
    for (auto& list : _covered) list.clear();
    _openAtStart.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const MjTile& tile = *_processingTilesBackup[i];
        bool coveredLater = false;
        for (std::size_t j = 0; j < count; ++j) {
            if (j == i) continue;
            const MjTile& other = *_processingTilesBackup[j];
            if (!Intersect(tile, other)) continue;
            // Only a strictly lower layer counts as support, so intersecting tiles of one layer do
            // not wait for each other. A tile resting on two lower ones starts with count 2 and is
            // listed under both.
            if (other.LayerIndex() < tile.LayerIndex()) {
                ++_lowerCoverCounts[i];
                _covered[j].push_back(static_cast<int>(i));
            }
            // Openness goes by list position instead of layer, so a later intersecting tile closes
            // this one even on the same layer.
            if (j > i) coveredLater = true;
        }
        if (!coveredLater) _openAtStart.push_back(static_cast<int>(i));
    }
}

void ReverseShuffleHelper::DistributeProcessingProcessingMatchMarkIdsOnProcessingTiles() {
    const int size = BarMechDescriptor::SIZE;
    const int ordinaryCount = _processingMatchMarkIdsCount - _specMatchCount;
    auto& random = Randomizer();
    _barMarkIds.clear();
    // Dealing counts these down, so each attempt starts from a fresh copy.
    _coverCounts = _lowerCoverCounts;
    _tempTileList.clear();
    for (std::size_t i = 0; i < _coverCounts.size(); ++i)
        if (_coverCounts[i] == 0) _tempTileList.push_back(static_cast<int>(i));
    std::size_t remainingCount = _processingTiles.size();
    int index = 0;
    int taken = 0;
    // The finish is noticed at the top of the loop, so 5000 tiles need all 5001 iterations.
    for (int iteration = 0; iteration < MAX_DISTRIBUTION_ITERATIONS; ++iteration) {
        if (remainingCount == 0) {
            _processingTiles.clear();
            return;
        }
        const int tile = GetRandomBottommostProcessingTile();
        // An empty simulated bar forces a new match. Otherwise one is opened only if a whole match
        // still fits: with a bar of 7, a match of 3 and nothing taken, 4 held marks allow it and 5
        // do not. The random draw comes last and is skipped when an earlier test fails, so
        // reordering the tests changes the random sequence.
        const bool open =
            _barMarkIds.empty() || (size - taken - static_cast<int>(_barMarkIds.size()) >= MATCH_SIZE &&
                                    index < _processingMatchMarkIdsCount && random.GetBool(_difficultyCoef));
        int mark;
        if (open) {
            // The tiles and the matches always agree; a list that runs out first is a broken board.
            if (index >= _processingMatchMarkIdsCount) Fail("Something wrong!");
            mark = _processingMatchMarkIds[index];
            const int inBar = index < ordinaryCount ? 0 : _specMatchInfos[index - ordinaryCount].inBarCount;
            // One copy goes on this tile and the rest wait in the simulated bar. With one copy
            // already in the real bar, one more waits here; with two, none does. The real copies
            // are added to taken, since they use up room.
            _barMarkIds.insert(_barMarkIds.end(), 2 - inBar, mark);
            ++index;
            taken += inBar;
        } else {
            const int slot = random.GetInt(static_cast<int>(_barMarkIds.size()));
            mark = _barMarkIds[slot];
            _barMarkIds.erase(_barMarkIds.begin() + slot);
        }
        _processingTilesBackup[tile]->SetMarkId(mark);
        --remainingCount;
        // Marking a tile releases those above it. A tile whose count reaches 0 is inserted at its
        // sorted place, which keeps the candidates in board order.
        for (int higher : _covered[tile])
            if (--_coverCounts[higher] == 0)
                _tempTileList.insert(std::lower_bound(_tempTileList.begin(), _tempTileList.end(), higher), higher);
    }
    Fail("Infinite loop detected!");
}

int ReverseShuffleHelper::GetRandomBottommostProcessingTile() {
    // The candidates are kept in board order as tiles are marked and free the ones above them;
    // the draw is the one a fresh list of them would take.
    if (_tempTileList.empty()) Fail("Something wrong!");
    const auto chosen = _tempTileList.begin() + Randomizer().GetInt(static_cast<int>(_tempTileList.size()));
    const int tile = *chosen;
    _tempTileList.erase(chosen);
    return tile;
}

bool ReverseShuffleHelper::CheckResultIsGood() {
    // Nothing moves while marks are dealt, so the tiles free at the start are the same in every attempt.
    _openMarkIds.clear();
    for (int tile : _openAtStart) _openMarkIds.push_back(_processingTilesBackup[tile]->MarkId());
    GetCountsByValue(_openMarkIds, _tempIntIntDict);
    int openMatches = 0;
    for (const auto& [mark, count] : _tempIntIntDict) {
        // Five equal open marks reject the deal. Below that, whole matches are summed over the
        // marks: with triples, open counts of 4, 3 and 3 make three matches, one more than
        // allowed.
        if (count > MAX_OPEN_EQUAL_MARK_COUNT) return false;
        openMatches += count / MATCH_SIZE;
    }
    return openMatches <= MAX_OPEN_MATCH_COUNT;
}

}  // namespace Quorlin::Engines
