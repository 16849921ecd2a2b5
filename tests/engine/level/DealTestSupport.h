#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/files/Files.h"
#include "engine/level/LevelTestSupport.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/BarLevelMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines::LevelTesting {

/// The shipped sample levels, one page each.
inline const std::vector<std::string>& SampleLevelFiles() {
    static const std::vector<std::string> files = {
        "tests/fixtures/levels/level_1_1.json", "tests/fixtures/levels/level_2_1.json",
        "tests/fixtures/levels/level_3_1.json", "tests/fixtures/levels/level_4_1.json",
        "tests/fixtures/levels/level_4_2.json", "tests/fixtures/levels/level_5_1.json",
        "tests/fixtures/levels/level_5_2.json", "tests/fixtures/levels/level_6_1.json",
    };
    return files;
}

inline std::string ReadSample(const std::string& path) {
    std::string text = Core::Files::ReadText(path);
    if (text.empty()) throw std::runtime_error("missing sample level " + path);
    return text;
}

/// A round loaded from a level file's text with a seed, as the level screen loads a page.
struct LoadedRound {
    Core::Shared<Level> level = Core::MakeShared<Level>();
    Core::Shared<LevelRound> round = BaseLevelRound::Create<LevelRound>();
    int code = -1;

    LoadedRound(const std::string& text, int seed, bool lockedSlot = false) {
        ImportLevel(text, *level);
        level->LoadRandomSeed(seed);
        level->GetMech<BarLevelMech>(false)->SetupHasLockedSlot(lockedSlot);
        code = round->Load(*level);
    }
    ~LoadedRound() { round->Clear(); }
    MechApi& Api() const { return round->MechApi(); }
    const MjTileList& Tiles() const { return Api().MjBoardMech->Tiles(); }
};

/// Plays a dealt board as a player would, with every tile at rest: only tiles that nothing later
/// in board order overlaps can be picked, three equal marks leave the bar at once, and a bar
/// that fills all its slots without a match loses. Searches the picks depth first.
class BoardSolver {
public:
    BoardSolver(const MjTileList& tiles, int slotCount, std::vector<int> barMarks = {})
        : _slotCount(slotCount), _startBar(std::move(barMarks)) {
        const std::size_t count = tiles.size();
        _marks.reserve(count);
        _above.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            _marks.push_back(tiles[i]->MarkId());
            for (std::size_t j = i + 1; j < count; ++j)
                if (MjTile::GetTilesLogicalIntersectionType(*tiles[i], *tiles[j]) !=
                    MjTile::LogicalIntersectionType::None)
                    _above[i].push_back(static_cast<int>(j));
        }
    }

    /// A winning order of board positions, or empty when none was found within the budget (a
    /// solved board of no tiles gives an empty order too).
    std::vector<int> Solve(int nodeBudget = 200000) {
        _left.assign(_marks.size(), 1);
        _bar = _startBar;
        _picks.clear();
        _seen.clear();
        _budget = nodeBudget;
        return Search() ? _picks : std::vector<int>();
    }

private:
    bool Free(int tile) const {
        return std::none_of(_above[tile].begin(), _above[tile].end(), [this](int j) { return _left[j] != 0; });
    }
    int InBar(int mark) const { return static_cast<int>(std::count(_bar.begin(), _bar.end(), mark)); }

    bool Search() {
        if (_picks.size() == _marks.size()) return true;
        if (--_budget < 0 || !_seen.insert(Key()).second) return false;
        std::vector<int> choices;
        for (int i = 0; i < static_cast<int>(_marks.size()); ++i)
            if (_left[i] && Free(i)) choices.push_back(i);
        // Completing a triple first, then pairs, keeps the bar short.
        std::stable_sort(choices.begin(), choices.end(),
                         [this](int a, int b) { return InBar(_marks[a]) > InBar(_marks[b]); });
        for (int tile : choices) {
            const int mark = _marks[tile];
            const bool matches = InBar(mark) == 2;
            if (!matches && static_cast<int>(_bar.size()) + 1 >= _slotCount) continue;
            _left[tile] = 0;
            _picks.push_back(tile);
            if (matches)
                std::erase(_bar, mark);
            else
                _bar.push_back(mark);
            if (Search()) return true;
            if (matches)
                _bar.insert(_bar.end(), 2, mark);
            else
                _bar.pop_back();
            _picks.pop_back();
            _left[tile] = 1;
        }
        return false;
    }
    std::string Key() const { return std::string(_left.begin(), _left.end()); }

    int _slotCount;
    std::vector<int> _startBar;
    std::vector<int> _marks;
    std::vector<std::vector<int>> _above;
    std::vector<char> _left;
    std::vector<int> _bar;
    std::vector<int> _picks;
    std::unordered_set<std::string> _seen;
    int _budget = 0;
};

}  // namespace Quorlin::Engines::LevelTesting
