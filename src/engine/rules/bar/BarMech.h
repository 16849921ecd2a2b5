#pragma once

#include <vector>

#include "base/InsertionMap.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

class HiddenTileMech;
class MechApi;

/// The bar view: hears of tiles flying into and along the bar, of matches and of the unlock.
class IBarMechListener {
public:
    virtual ~IBarMechListener() = default;
    virtual void OnTileStartMoveToBar(MjTile& tile, int targetIndex) = 0;
    virtual void OnTileStartMoveInBarToAnotherPosition(MjTile& tile, int targetIndex) = 0;
    virtual void OnTileFixedInBar(MjTile& tile) = 0;
    virtual void OnTileMatchedInBar(MjTile& tile) = 0;
    virtual void OnBarSlotUnlocked() = 0;
};

/// The row of slots that picked tiles fly into. Equal marks stand side by side; three equal
/// tiles at rest next to each other vanish, and the tiles right of them slide left after a pause.
class BarMech : public BaseMechT<MechApi> {
public:
    static constexpr int AFTER_MATCH_DELAY = 200;
    static constexpr int MATCH_EXTRA_DELAY = 150;

    /// A slide waiting after a match.
    struct ScheduledIndexChangeInfo {
        int index = 0;  ///< the slot the tile is to slide to
        int stamp = 0;  ///< round time at which the slide starts
    };
    /// The bar's record of one pick that can still be undone.
    struct UndoInfo {
        int insertIndex = 0;
    };
    enum class MatchStatusType { Undefined = 0, WillMatch = 1, WillNotMatch = 2 };

    void Load(BaseLevel& level) override;
    void Dispose() override {}

    /// The centre of a slot; the lockable slot is the last place.
    static GridPoint GetSlotCenterPointByIndex(int index);

    /// The tiles from left to right; a tile's index is its slot.
    const MjTileList& Tiles() const { return _tiles; }
    bool HasLockedSlot() const { return _hasLockedSlot; }
    int UnlockedSlotCount() const { return _unlockedSlotCount; }
    bool BarIsEmpty() const { return _tiles.empty(); }
    bool BarIsFilled() const { return static_cast<int>(_tiles.size()) >= _unlockedSlotCount; }

    /// Takes a tile just picked off the board.
    void ReceiveTile(MjTile& targetTile);
    /// Gives a tile up to the extra stacks.
    void RemoveTile(MjTile& targetTile);
    /// Gives back the tile of the latest pick.
    void UndoReceiveTile();
    void ClearUndoPickTileFromBoardData() { _undoInfos.clear(); }

    /// Whether one more pick may go ahead: room left, or enough tiles about to vanish.
    bool TestIsReadyToReceiveOneMoreTile();
    bool TestSlotUnlockActionAllowed();
    /// Opens the locked slot and tells the view; false when there is none.
    bool TryUnlockSlot();
    /// Opens the locked slot without telling anyone (later pages of a level).
    void UnlockSlotSilently();

    Core::Ref<IBarMechListener> listener;

private:
    int IndexOf(const MjTile& tile) const;
    void MoveTileToSlot(MjTile& tile, int index);
    void RelayFrom(int index);
    void OnSomeTileFixedInBar(MjTile& tile);
    int SearchMatch(int markId) const;
    void CheckMatch(int markId);
    void TryApplyScheduledIndexChange(int tileId);
    int GetWillNotMatchTileCount();

    MjTileList _tiles;
    std::vector<MatchStatusType> _tempMatchStatusList;
    Core::InsertionMap<int, ScheduledIndexChangeInfo> _scheduledIndexChangeInfosByTileId;
    std::vector<UndoInfo> _undoInfos;
    Core::Ref<HiddenTileMech> _hiddenTileMech;
    bool _hasLockedSlot = false;
    int _unlockedSlotCount = 0;
};

}  // namespace Quorlin::Engines
