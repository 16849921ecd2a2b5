/*
 * Searches depth-first for an order in which to pick the tiles of a board. The overload for a
 * round turns its live tiles into plain entries that know which others lie on them, reduces the
 * bar to its unmatched marks and passes both to the general overload, which runs the search. An
 * empty result means that no plan was found within the budget or that nothing was left to pick.
 */
#include "drive/LevelPlan.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

#include "engine/rules/api/MechApi.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr int MATCH_SIZE = 3;

// Depth-first over the free tiles, completing triples first; board states seen before are not
// searched again.
class Search {
public:
    Search(const std::vector<PlanTile>& board, std::vector<int> bar, int slots, int budget)
        : _board(board), _left(board.size(), 1), _bar(std::move(bar)), _slots(slots), _budget(budget) {}

    std::vector<int> Run() { return Step() ? _picks : std::vector<int>(); }

private:
    // The entries of `above` are indexes into the board, not tile ids; the picks, by contrast, are
    // ids.
    bool Free(std::size_t tile) const {
        return std::none_of(_board[tile].above.begin(), _board[tile].above.end(),
                            [this](int index) { return _left[static_cast<std::size_t>(index)] != 0; });
    }
    int InBar(int mark) const { return static_cast<int>(std::count(_bar.begin(), _bar.end(), mark)); }
    std::string Key() const {
        // One byte per tile, then the sorted marks, so bars of 3, 7 and 7, 3 count as the same
        // state.
        std::string key(_left.begin(), _left.end());
        auto bar = _bar;
        std::sort(bar.begin(), bar.end());
        for (int mark : bar) key += "," + std::to_string(mark);
        return key;
    }

    bool Step() {
        if (std::none_of(_left.begin(), _left.end(), [](char left) { return left != 0; })) return _bar.empty();
        // The budget counts the states tried over the whole search and is not given back on
        // return, so once it is spent each further step fails unless the board is already empty.
        if (--_budget < 0 || !_seen.insert(Key()).second) return false;
        std::vector<std::size_t> choices;
        for (std::size_t i = 0; i < _board.size(); ++i)
            if (_left[i] && Free(i)) choices.push_back(i);
        // Completing a triple first, then a pair; among equals the higher tile, which frees others.
        std::stable_sort(choices.begin(), choices.end(), [this](std::size_t a, std::size_t b) {
            const int inBarA = InBar(_board[a].mark), inBarB = InBar(_board[b].mark);
            if (inBarA != inBarB) return inBarA > inBarB;
            return _board[a].layer > _board[b].layer;
        });
        for (std::size_t tile : choices) {
            const int mark = _board[tile].mark;
            const bool matches = InBar(mark) == MATCH_SIZE - 1;
            // A pick that completes no triple must leave a slot open: with 7 slots it is allowed
            // at 5 marks in the bar but not at 6. A completing pick is exempt, since it shortens
            // the bar.
            if (!matches && static_cast<int>(_bar.size()) + 1 >= _slots) continue;
            _left[tile] = 0;
            _picks.push_back(_board[tile].id);
            if (matches)
                std::erase(_bar, mark);
            else
                _bar.push_back(mark);
            if (Step()) return true;
            if (matches)
                _bar.insert(_bar.end(), MATCH_SIZE - 1, mark);
            else
                _bar.pop_back();
            _picks.pop_back();
            _left[tile] = 1;
        }
        return false;
    }

    // Held by reference, so the board must outlive the search.
    const std::vector<PlanTile>& _board;
    std::vector<char> _left;
    std::vector<int> _bar;
    int _slots;
    int _budget;
    std::vector<int> _picks;
    std::unordered_set<std::string> _seen;
};

}  // namespace

std::vector<int> PlanPicks(const std::vector<PlanTile>& board, std::vector<int> barMarks, int openSlots, int budget) {
    return Search(board, std::move(barMarks), openSlots, budget).Run();
}

std::vector<int> PlanPicks(const Engines::LevelRound& round, int budget) {
    auto& api = round.MechApi();
    const auto& tiles = api.MjBoardMech->Tiles();
    std::vector<PlanTile> board;
    board.reserve(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        PlanTile tile{tiles[i]->Id(), tiles[i]->MarkId(), {}, tiles[i]->LayerIndex()};
        // A tile lies on every tile before it in the board's list that it overlaps.
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            if (Engines::MjTile::GetTilesLogicalIntersectionType(*tiles[i], *tiles[j]) !=
                Engines::MjTile::LogicalIntersectionType::None)
                tile.above.push_back(static_cast<int>(j));
        board.push_back(std::move(tile));
    }
    std::map<int, int> inBar;
    for (const auto& tile : api.BarMech->Tiles()) ++inBar[tile->MarkId()];
    std::vector<int> bar;
    // Whole triples drop out, as they are already matched: 5 tiles of one mark leave 2, and 3
    // leave none.
    for (const auto& [mark, count] : inBar) bar.insert(bar.end(), count % MATCH_SIZE, mark);
    return PlanPicks(board, std::move(bar), api.BarMech->UnlockedSlotCount(), budget);
}

}  // namespace Quorlin::Game::Drive
