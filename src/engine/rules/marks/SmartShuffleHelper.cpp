/*
 * Deals marks by playing the board through in the order its tiles become free. Run builds one
 * triple at a time, tracked by a work mark and its progress, and sometimes gives a tile another
 * mark, which then waits in _extraMarkIds as if held in the bar. When a triple is complete, the
 * work continues with a held mark if there is one. A start run begins with an empty bar, while a
 * boost run first takes over the bar's real contents. Each step uses up one tile and one pool
 * mark, so the pool must be at least as large as the tile list.
 */
#include "engine/rules/marks/SmartShuffleHelper.h"

#include <algorithm>
#include <limits>

#include "engine/core/M3Randomizer.h"
#include "engine/rules/bar/BarMechDescriptor.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

namespace {
constexpr float HELD_MARK_DAMPING = -0.2f;

int CountOf(const std::vector<int>& list, int value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}
}  // namespace

int SmartShuffleHelper::PerformGenerateTileMarksForStart() { return Run(false); }

void SmartShuffleHelper::PerformShuffleTileMarksForBoostAction() { Run(true); }

// The chance falls as more marks wait, unless the coefficient is 0 or 1, where it stays at 0 or 1.
// With 0.5 and two held marks it is 0.5 * (0.5 * -0.2 * 2 + 1) = 0.4, against 0.5 with none held.
float SmartShuffleHelper::GetExtraProcessingProbability(int heldCount) const {
    const float c = _difficultyCoef;
    return c * (((1.0f - c) * HELD_MARK_DAMPING) * static_cast<float>(heldCount) + 1.0f);
}

// Returns the most frequent mark and draws at random only on a tie: 5 5 8 8 9 chooses between 5
// and 8. An added draw could change later choices for the same seed. The general case overwrites
// _tempIntIntDict and _tempIntList.
int SmartShuffleHelper::GetRandomMaxRepeatingItem(const std::vector<int>& list) {
    auto& random = Randomizer();
    switch (list.size()) {
        case 0:
            Fail("empty list not allowed!");
        case 1:
            return list[0];
        case 2:
            return list[0] == list[1] ? list[0] : random.ChooseFromList(list);
        case 3:
            if (list[0] == list[1] || list[0] == list[2]) return list[0];
            if (list[1] == list[2]) return list[1];
            return random.ChooseFromList(list);
        default:
            break;
    }
    GetCountsByValue(list, _tempIntIntDict);
    int highest = 0;
    for (const auto& [value, count] : _tempIntIntDict) highest = std::max(highest, count);
    _tempIntList.clear();
    for (const auto& [value, count] : _tempIntIntDict)
        if (count == highest) _tempIntList.push_back(value);
    return _tempIntList.size() == 1 ? _tempIntList[0] : random.ChooseFromList(_tempIntList);
}

int SmartShuffleHelper::Run(bool forBoost) {
    auto& random = Randomizer();
    // Leaves room in the bar for the triple being built.
    const int heldLimit = BarMechDescriptor::SIZE - MATCH_SIZE;
    _extraMarkIds.clear();
    int work = 0;
    int progress = 0;
    if (forBoost) TakeBarState(work, progress);
    ComputeOpenOrder();
    while (!_processingTiles.empty()) {
        int earliest = std::numeric_limits<int>::max();
        // A covering tile has a lower openOrder than the tile under it, so the lowest value left
        // belongs to a tile with nothing remaining on top.
        for (auto* tile : _processingTiles) earliest = std::min(earliest, tile->openOrder);
        _openTiles.clear();
        for (auto* tile : _processingTiles)
            if (tile->openOrder == earliest) _openTiles.push_back(tile);
        random.ShuffleList(_openTiles);
        MjTile& tile = *_openTiles.front();
        if (progress == 0) {
            work = _processingMarkIds.front();
            _processingMarkIds.erase(_processingMarkIds.begin());
            TakeTile(tile, work);
            progress = 1;
            continue;
        }
        // This is also true for an empty pool. When it is false, the pool holds a mark other than
        // work, which the search for a mark to set aside relies on.
        const bool onlyWorkLeft = std::all_of(_processingMarkIds.begin(), _processingMarkIds.end(),
                                              [work](int mark) { return mark == work; });
        const bool continues =
            static_cast<int>(_extraMarkIds.size()) >= heldLimit || onlyWorkLeft ||
            random.GetBool(1.0f - GetExtraProcessingProbability(static_cast<int>(_extraMarkIds.size())));
        if (continues) {
            if (!RemoveFirst(_processingMarkIds, work)) {
                if (!forBoost) {
                    _openTiles.clear();
                    // The negative code makes start generation try again; a boost shuffle has no
                    // second attempt and throws instead.
                    return ATTEMPT_FAILED;
                }
                Fail("something wrong!");
            }
            TakeTile(tile, work);
            if (progress == 2) {
                random.ShuffleList(_processingMarkIds);
                progress = 0;
                // The new progress is the number of copies already held, so a held pair needs just
                // one more tile.
                if (!_extraMarkIds.empty()) work = TakeFromHeld(progress);
            } else {
                progress = 2;
            }
            continue;
        }
        // Prefers a mark that is not waiting yet, and takes a second or third copy of a held mark
        // only when the pool offers nothing else besides work.
        auto aside = std::find_if(_processingMarkIds.begin(), _processingMarkIds.end(), [this, work](int mark) {
            return mark != work && std::find(_extraMarkIds.begin(), _extraMarkIds.end(), mark) == _extraMarkIds.end();
        });
        if (aside == _processingMarkIds.end())
            aside = std::find_if(_processingMarkIds.begin(), _processingMarkIds.end(),
                                 [work](int mark) { return mark != work; });
        const int mark = *aside;
        _processingMarkIds.erase(aside);
        TakeTile(tile, mark);
        _extraMarkIds.push_back(mark);
        // Three held copies match in the bar and free their places.
        if (CountOf(_extraMarkIds, mark) == MATCH_SIZE) std::erase(_extraMarkIds, mark);
    }
    _openTiles.clear();
    return 0;
}

// Once whole matches are removed, a mark has at most two copies left, so progress is 0, 1 or 2. A
// bar of 4 4 7 gives work mark 4 with progress 2 and holds 7; an empty bar leaves both outputs
// unchanged.
void SmartShuffleHelper::TakeBarState(int& workMark, int& progress) {
    LoadBarMarkIds(_barMarkIds);
    if (_barMarkIds.size() > 2) RemoveMatchesFromList(_barMarkIds, MATCH_SIZE, _tempIntIntDict);
    if (_barMarkIds.empty()) return;
    workMark = GetRandomMaxRepeatingItem(_barMarkIds);
    progress = CountOf(_barMarkIds, workMark);
    for (int mark : _barMarkIds)
        if (mark != workMark) _extraMarkIds.push_back(mark);
}

int SmartShuffleHelper::TakeFromHeld(int& progress) {
    const int work = GetRandomMaxRepeatingItem(_extraMarkIds);
    progress = CountOf(_extraMarkIds, work);
    std::erase(_extraMarkIds, work);
    return work;
}

// The tile must still be in _processingTiles, because erasing the end iterator is undefined.
void SmartShuffleHelper::TakeTile(MjTile& tile, int mark) {
    tile.SetMarkId(mark);
    _processingTiles.erase(std::find(_processingTiles.begin(), _processingTiles.end(), &tile));
}

// Must run before tiles are taken, since the indices refer to the full list. A stack of three gets
// 0 for the top tile, 1 for the middle and 2 for the bottom.
void SmartShuffleHelper::ComputeOpenOrder() {
    // A tile is free once no later tile in board order still lying on the board intersects it.
    const std::size_t count = _processingTiles.size();
    std::vector<int> coveredBy(count, 0);
    std::vector<std::vector<int>> covers(count);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (MjTile::GetTilesLogicalIntersectionType(*_processingTiles[i], *_processingTiles[j]) !=
                MjTile::LogicalIntersectionType::None) {
                ++coveredBy[i];
                covers[j].push_back(static_cast<int>(i));
            }
    std::vector<std::uint8_t> left(count, 1);
    std::size_t leftCount = count;
    std::vector<int> freed;
    for (int round = 0; leftCount > 0; ++round) {
        if (round >= MAX_OPEN_ORDER_ROUNDS) Fail("something wrong!");
        freed.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (left[i] && coveredBy[i] == 0) freed.push_back(static_cast<int>(i));
        // Freed tiles are collected first and released afterwards, so a tile uncovered in this
        // round waits for the next one.
        for (int i : freed) {
            _processingTiles[i]->openOrder = round;
            left[i] = 0;
            --leftCount;
            for (int lower : covers[i]) --coveredBy[lower];
        }
    }
}

}  // namespace Quorlin::Engines
