/*
 * Puts golden shells on the tiles of one selected mark and follows them through the round. Each
 * pick collects the shell on the picked tile and wears down those on uncovered tiles; shells at
 * level zero move to _removedShells. Setup waits for the shuffle's post-load, and a boost shuffle
 * must call the relinking afterwards, because shells belong to the mark and not to a fixed tile.
 */
#include "engine/rules/shells/GoldenShellMech.h"

#include "engine/rules/shells/GoldenShellMechDescriptor.h"

#include "base/InsertionMap.h"
#include "engine/core/M3Exception.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/rules/LevelLoadingResultCode.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/level/GoldenShellLevelMech.h"
#include "engine/rules/marks/ShuffleMech.h"

namespace Quorlin::Engines {

using Covering = MjTile::LogicalCoveringType;

void GoldenShellMech::Load(BaseLevel& level) { _enabled = level.GetMech<GoldenShellLevelMech>(false)->Enabled(); }

int GoldenShellMech::TryPostLoad(BaseLevel& level) {
    if (!_enabled) return BaseMechT<MechApi>::TryPostLoad(level);
    // The shuffle assigns the marks during its post-load.
    if (!api->ShuffleMech->isPostLoaded) return BaseLevelLoadingResultCode::NOT_READY;
    _selectedMarkId = SelectMarkId();
    _shells.clear();
    for (const auto& tile : api->MjBoardMech->Tiles())
        if (tile->MarkId() == _selectedMarkId)
            _shells.push_back(Core::MakeShared<GoldenShell>(tile, GoldenShellMechDescriptor::MAX_SHELL_LEVEL));
    _collectionProgress.Load(static_cast<int>(_shells.size()), 0, false);
    return BaseMechT<MechApi>::TryPostLoad(level);
}

// Picks the most frequent mark. On a tie the smallest mark on the board wins if it is among the
// best, otherwise the one seen first: counts 5:6, 2:3, 3:6 give 5, but with 2:6 the result is 2.
// An empty board gives 0.
int GoldenShellMech::SelectMarkId() const {
    // Counts in the order each mark first appears on the board.
    Core::InsertionMap<int, int> countsByMark;
    int smallestMark = 0;
    for (const auto& tile : api->MjBoardMech->Tiles()) {
        ++countsByMark[tile->MarkId()];
        // The first tile sets the value whatever its mark, since the initial 0 is only a
        // placeholder.
        if (countsByMark.size() == 1 || tile->MarkId() < smallestMark) smallestMark = tile->MarkId();
    }
    if (countsByMark.empty()) return 0;
    int bestMark = smallestMark;
    int bestCount = countsByMark.at(smallestMark);
    for (const auto& [mark, count] : countsByMark) {
        if (count > bestCount) {
            bestMark = mark;
            bestCount = count;
        }
    }
    return bestMark;
}

void GoldenShellMech::Collect(GoldenShell& shell, bool forDebug) {
    _collectionProgress.Increment(1);
    // The listener is called before the level is zeroed, so it still sees the level the shell had
    // when collected.
    if (auto* observer = listener.Get()) observer->OnShellCollected(shell, forDebug);
    shell.SetZeroLevel();
}

void GoldenShellMech::OnTilePickFromBoard(MjTile& pickTile) {
    if (!_enabled) return;
    auto shells = _shells;  // a listener may look at the list while it changes
    for (const auto& shell : shells) {
        MjTile& tile = *shell->LinkedTile();
        if (&tile == &pickTile) {
            Collect(*shell, false);
        } else if (tile.LogicalCovering() == Covering::None) {
            // A shell worn down to zero here is removed without adding to the collection progress.
            shell->DecrementLevel();
            if (auto* observer = listener.Get()) observer->OnShellLevelChanged(*shell);
        }
    }
    RemoveSpentShells();
}

void GoldenShellMech::RemoveSpentShells() {
    std::vector<Core::Shared<GoldenShell>> kept;
    for (auto& shell : _shells) {
        if (shell->Level() > 0)
            kept.push_back(shell);
        else
            _removedShells.push_back(shell);
    }
    _shells = std::move(kept);
}

void GoldenShellMech::ReLinkShellsAfterShuffle() {
    // All old links are reported before the first new one, while LinkedTile still gives the old
    // tile.
    if (auto* observer = listener.Get())
        for (const auto& shell : _shells) observer->OnShellUnlinkedFromTile(*shell, *shell->LinkedTile());
    MjTileList candidates;
    for (const auto& tile : api->MjBoardMech->Tiles())
        if (tile->MarkId() == _selectedMarkId) candidates.push_back(tile);
    // There may be more candidates than shells, as worn-out shells leave their tiles behind; fewer
    // would leave a shell without a tile.
    if (candidates.size() < _shells.size()) throw M3Exception(this, "Something wrong!");
    api->Random().ShuffleList(candidates);
    for (std::size_t i = 0; i < _shells.size(); ++i) {
        _shells[i]->ChangeLinkedTile(candidates[i]);
        if (auto* observer = listener.Get()) observer->OnShellLinkedToTile(*_shells[i], *candidates[i]);
    }
}

void GoldenShellMech::CollectRestShellsForDebug() {
    if (!_enabled) return;
    for (const auto& shell : _shells) Collect(*shell, true);
    // Collect leaves the list itself alone, so the shells are moved over here.
    for (auto& shell : _shells) _removedShells.push_back(shell);
    _shells.clear();
}

}  // namespace Quorlin::Engines
