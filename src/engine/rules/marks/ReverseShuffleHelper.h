#pragma once

#include <vector>

#include "engine/rules/marks/ShuffleHelper.h"

namespace Quorlin::Engines {

/// The mark generator of every round. It lays out the triples in an order in which equal marks
/// do not follow each other, then marks the tiles from the bottom up as if un-playing the level,
/// holding the other copies of each opened triple in a simulated bar no larger than the real one.
/// Read backwards, the marking is a way to clear the level.
class ReverseShuffleHelper : public ShuffleHelper {
public:
    static constexpr int MAX_OPEN_EQUAL_MARK_COUNT = 4;
    static constexpr int MAX_OPEN_MATCH_COUNT = 2;
    static constexpr int GENERATION_RETRY_COUNT = 40;
    static constexpr int MATCH_MARK_IDS_SHUFFLE_RETRY_COUNT = 40;

    /// A mark that already waits in the real bar, and how many copies of it (1 or 2).
    struct SpecMatchInfo {
        int markId = 0;
        int inBarCount = 0;
        static int CompareByInBarCount(const SpecMatchInfo& a, const SpecMatchInfo& b) {
            return a.inBarCount - b.inBarCount;
        }
    };

    explicit ReverseShuffleHelper(float difficultyCoef) : _difficultyCoef(difficultyCoef) {}

    /// True when two neighbouring entries are equal.
    static bool TestListHasTwoInRow(const std::vector<int>& list);
    /// Orders the special matches by waiting copies, ascending, as the generator always has.
    static void SortByInBarCount(std::vector<SpecMatchInfo>& infos);

    const std::vector<int>& MatchMarkIds() const { return _processingMatchMarkIds; }

protected:
    int PerformGenerateTileMarksForStart() override;
    void PerformShuffleTileMarksForBoostAction() override;

private:
    static constexpr int MAX_MATCH_PASSES = 1000;
    static constexpr int MAX_DISTRIBUTION_ITERATIONS = 5001;

    void GenerateTileMarks();
    void PrepareProcessingMatchMarkIds();
    void ShuffleProcessingMatchMarkIds();
    void DistributeProcessingProcessingMatchMarkIdsOnProcessingTiles();
    int GetRandomBottommostProcessingTile();
    bool CheckResultIsGood();
    void PrepareCoverCounts();

    float _difficultyCoef;
    std::vector<int> _processingMatchMarkIds;
    int _processingMatchMarkIdsCount = 0;
    std::vector<int> _tempTileList;  ///< the bottommost candidates, as positions in the backup, in board order
    int _markIdsCount = 0;
    Tiles _processingTilesBackup;
    std::vector<int> _openMarkIds;
    std::vector<int> _barFixedMarkIds;
    int _specMatchCount = 0;
    std::vector<SpecMatchInfo> _specMatchInfos;

    // The working tiles are the backup's, by position. Instead of rescanning the remaining tiles for
    // each bottommost choice, each tile counts the remaining lower tiles that intersect it, and the
    // tiles whose count is 0 are kept as the candidates.
    std::vector<int> _lowerCoverCounts;      ///< per tile, at the start of a distribution
    std::vector<int> _coverCounts;           ///< per tile, while distributing
    std::vector<std::vector<int>> _covered;  ///< per tile, the higher tiles it intersects
    std::vector<int> _openAtStart;           ///< tiles that nothing later in board order intersects
};

}  // namespace Quorlin::Engines
