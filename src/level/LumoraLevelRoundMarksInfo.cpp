#include "level/LumoraLevelRoundMarksInfo.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "base/Random.h"
#include "engine/rules/board/MjBoardMech.h"
#include "framework/Debug.h"
#include "level/LumoraLevelRound.h"
#include "library/records/level/TileLibItem.h"
#include "library/records/level/TileLibrary.h"

namespace Quorlin::Game {

namespace {

/// Fisher-Yates from the end with the general random source (no swap when the draw hits p).
template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int p = static_cast<int>(list.size()) - 1; p >= 1; --p) {
        const int j = Core::Random::Range(0, p + 1);
        if (j != p) std::swap(list[static_cast<std::size_t>(p)], list[static_cast<std::size_t>(j)]);
    }
}

std::vector<Core::Shared<TileLibItem>> DefaultTileItems() {
    std::vector<Core::Shared<TileLibItem>> items;
    if (auto library = TileLibrary::Instance())
        for (const auto& item : library->DefaultItems())
            if (item) items.push_back(item);
    return items;
}

}  // namespace

std::vector<int> LumoraLevelRoundMarksInfo::DrawPictureIds(int count) {
    const auto items = DefaultTileItems();
    if (static_cast<int>(items.size()) < count) throw std::runtime_error("Too many variations in level!");

    // Groups keyed by group id, in id order. Places no record uses would only be skipped by the
    // walk, so they are left out: a uniform shuffle of the used groups deals them alike. A record
    // without a group (id below 1) forms a group of its own, so it is still drawn.
    std::map<long long, std::vector<int>> byGroup;
    long long ownGroup = -1;
    for (const auto& item : items) {
        if (item->groupId < 1) {
            QZ_LOG_WARNING_FORMAT("tile {0} has no picture group (groupId {1})", item->id, item->groupId);
            byGroup[ownGroup--].push_back(item->id);
            continue;
        }
        byGroup[item->groupId].push_back(item->id);
    }
    std::vector<std::vector<int>> groups;
    groups.reserve(byGroup.size());
    for (auto& [groupId, ids] : byGroup) groups.push_back(std::move(ids));
    for (auto& ids : groups) ShuffleList(ids);
    ShuffleList(groups);

    // Round robin: each pass over the groups takes the front id of every group that has one, so
    // the marks show as many groups as the library has before a group repeats. With enough
    // records every pass draws at least one id and the draw is never short.
    std::vector<int> drawn;
    std::vector<std::size_t> taken(groups.size(), 0);
    while (static_cast<int>(drawn.size()) < count) {
        for (std::size_t g = 0; g < groups.size() && static_cast<int>(drawn.size()) < count; ++g)
            if (taken[g] < groups[g].size()) drawn.push_back(groups[g][taken[g]++]);
    }
    return drawn;
}

void LumoraLevelRoundMarksInfo::Load() {
    _usedMarkIds.clear();
    _markIconIndexesByMarkId.clear();
    auto board = _ownerRound.FindMech<Engines::MjBoardMech>();
    if (!board) return;

    std::vector<int> drawn;
    if (board->CustomVariationsMode()) {
        std::set<int> marks;
        for (const auto& tile : board->Tiles()) marks.insert(tile->MarkId());
        _usedMarkIds.assign(marks.begin(), marks.end());
    } else {
        for (int mark = 1; mark <= board->VariationCount(); ++mark) _usedMarkIds.push_back(mark);
        drawn = DrawPictureIds(static_cast<int>(_usedMarkIds.size()));
    }

    std::size_t k = 0;
    for (int mark : _usedMarkIds) {
        if (mark < 0) continue;
        const auto index = static_cast<std::size_t>(mark);
        if (_markIconIndexesByMarkId.size() <= index) _markIconIndexesByMarkId.resize(index + 1, 0);
        _markIconIndexesByMarkId[index] = k < drawn.size() ? drawn[k++] : mark;
    }
}

void LumoraLevelRoundMarksInfo::Clear() {
    _usedMarkIds.clear();
    _markIconIndexesByMarkId.clear();
}

}  // namespace Quorlin::Game
