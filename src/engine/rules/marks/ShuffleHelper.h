#pragma once

#include <string>
#include <vector>

#include "base/InsertionMap.h"
#include "base/Ref.h"

namespace Quorlin::Engines {

class M3Randomizer;
class MechApi;
class MjTile;

/// Deals the marks of the board's tiles: at load so that the level can be cleared with the bar
/// the round has, and again for the shuffle boost, keeping the multiset of marks. All random
/// choices come from the round's generator, so a round repeats from its seed.
class ShuffleHelper {
public:
    static constexpr int MAX_START_GENERATION_ATTEMPTS = 5000;
    /// Equal tiles that match in the bar.
    static constexpr int MATCH_SIZE = 3;

    virtual ~ShuffleHelper() = default;

    void Init(MechApi& api);
    /// 0 without generating in custom mode; otherwise the result of start generation.
    int TryPostLoad();
    /// 0, or a level-loading result code (103, 104 or one from the generator).
    int GenerateTileMarksForStart();
    /// Gives the board's tiles their own marks in a new order.
    void ShuffleTileMarksForBoostAction();

protected:
    using Tiles = std::vector<MjTile*>;
    using Counts = Core::InsertionMap<int, int>;

    /// 0 success, a positive loading code ends loading, a negative code asks for another attempt.
    virtual int PerformGenerateTileMarksForStart() = 0;
    virtual void PerformShuffleTileMarksForBoostAction() = 0;

    M3Randomizer& Randomizer() const;
    /// The marks of the bar's tiles, left to right.
    void LoadBarMarkIds(std::vector<int>& output) const;
    /// The engine error of a generator's dead end, with the generator as sender.
    [[noreturn]] void Fail(const std::string& message) const;
    /// Empties the working lists; the mark alphabet keeps its order.
    void ClearWorkingLists();

    /// Counts each value, keyed in the order of first appearance.
    static void GetCountsByValue(const std::vector<int>& source, Counts& output);
    /// Removes matchSize * (count / matchSize) occurrences of each value, each time the first.
    static void RemoveMatchesFromList(std::vector<int>& list, int matchSize, Counts& scratch);
    /// Removes the first occurrence of the value; false when there is none.
    static bool RemoveFirst(std::vector<int>& list, int value);

    Tiles _processingTiles;
    std::vector<int> _processingMarkIds;
    std::vector<int> _extraMarkIds;
    Tiles _openTiles;
    Counts _tempIntIntDict;
    std::vector<int> _tempIntList;
    std::vector<int> _barMarkIds;
    std::vector<int> _markIds;
    Tiles _undefinedTiles;
    Core::Ref<MechApi> _api;

private:
    void LoadBoardTiles(Tiles& output) const;
    void UpdateBoardCoverStates() const;
    void AddProcessingMarkIdsForManualMarkedTiles();
    void AddProcessingMarkIdsForCount();
    int SelectMarkIdWithMinimalCount() const;
};

}  // namespace Quorlin::Engines
