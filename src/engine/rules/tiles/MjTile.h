#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/core/mech/BaseMech.h"

namespace Quorlin::Engines {

class MechApi;
class MjTile;

/// Marks the mech that creates tiles and stays their parent for the round.
class IMjTileParentMech : public virtual IMech {};

/// The view of one tile: hears of its moves and of its covering.
class IMjTileListener {
public:
    virtual ~IMjTileListener() = default;
    virtual void OnTileMoved(MjTile& tile) = 0;
    virtual void OnTileFixed(MjTile& tile) = 0;
    virtual void OnTileMovingAborted(MjTile& tile) = 0;
    virtual void OnTileLogicalCoveringChanged(MjTile& tile) = 0;
    virtual void OnTileIsVisualFullyCoveredChanged(MjTile& tile) = 0;
};

/// Watches the debug highlight of a tile.
class IMjTileDebugListener {
public:
    virtual ~IMjTileDebugListener() = default;
    virtual void OnTileHighlightForDebugChanged(MjTile& tile) = 0;
};

/// One picture on a square tile, on the board, in the bar, on a stack or flying between them.
/// It knows its logical place, its covering and a visual position that moves in round time;
/// the mechs decide everything else.
class MjTile : public Core::Object {
public:
    static constexpr float LOGICAL_WIDTH = 1.0f;
    static constexpr float LOGICAL_HEIGHT = 1.0f;
    /// Every flight in the rules goes at this speed, in cells per second.
    static constexpr float MOVE_SPEED = 12.0f;

    enum class LogicalCoveringType { None = 0, Partial = 1, Full = 2 };
    enum class LogicalIntersectionType { None = 0, Partial = 1, Full = 2 };

    using DoneHandler = Core::Callback<void(MjTile&)>;

    ~MjTile() override = default;

    /// The round's mech API normally does this when it registers the tile.
    void Load(MechApi& api, int id, BaseMech& parentMech, int markId);

    int Id() const { return _id; }
    Core::Ref<IMjTileParentMech> ParentMech() const { return _parentMech; }
    int MarkId() const { return _markId; }
    void SetMarkId(int markId) { _markId = markId; }
    GridPoint LogicalPos() const { return _logicalPos; }
    void SetLogicalPos(GridPoint pos) { _logicalPos = pos; }
    int LayerIndex() const { return _layerIndex; }
    void SetLayerIndex(int layerIndex) { _layerIndex = layerIndex; }

    LogicalCoveringType LogicalCovering() const { return _logicalCovering; }
    void SetLogicalCovering(LogicalCoveringType covering, bool suppressEvents);
    bool IsVisualFullyCovered() const { return _isVisualFullyCovered; }
    void SetIsVisualFullyCovered(bool value, bool suppressEvents);
    /// Tells the listener both covering states whatever changed (after an undone pick lands).
    void ForceCoveringEvents();

    /// Places the tile at rest without events, before it is shown.
    void InitVisualPos(GridPoint pos) { _visualPos1 = pos; }
    /// Flies the tile in a straight line; `done` is called once when it arrives, unless the
    /// move is replaced or aborted first.
    void MoveVisualTo(GridPoint destination, float speed, DoneHandler done);
    /// Ends the move at its target at once, without calling its done handler.
    void AbortVisualMoving();
    GridPoint GetCurrentVisualPos() const;
    /// The position at a round time between engine steps, for views.
    GridPoint GetCurrentVisualPos(float roundPassedTime) const;
    bool IsFixed() const { return _movingStartStamp == -1; }
    int MovingStartStamp() const { return _movingStartStamp; }
    int MovingDuration() const { return _movingDuration; }

    bool IsHighlightedForDebug() const { return _isHighlightedForDebug; }
    void SetHighlightForDebug(bool flag);

    static LogicalIntersectionType GetTilesLogicalIntersectionType(const MjTile& first, const MjTile& second);

    /// "(prefix,id7,mark3)".
    std::string ToString() const;

    int openOrder = 0;  ///< scratch of the mark generator
    Core::Ref<IMjTileListener> listener;
    Core::Ref<IMjTileDebugListener> debugListener;

protected:
    MjTile() = default;
    virtual std::string ToStringPrefix() const = 0;

private:
    void CompleteMove();

    Core::Ref<MechApi> _api;
    int _id = 0;
    Core::Ref<IMjTileParentMech> _parentMech;
    int _markId = 0;
    GridPoint _logicalPos;
    int _layerIndex = 0;
    LogicalCoveringType _logicalCovering = LogicalCoveringType::None;
    bool _isVisualFullyCovered = false;
    GridPoint _visualPos1;
    GridPoint _visualPos2;
    int _movingStartStamp = -1;
    int _movingDuration = 0;
    DoneHandler _movingDoneHandler;
    Core::Callback<void()> _completeMoveAction;
    bool _isHighlightedForDebug = false;
};

/// Tiles in a mech's order. The mechs hold their tiles shared: views and pending flights use a
/// matched tile until the round is cleared.
using MjTileList = std::vector<Core::Shared<MjTile>>;

}  // namespace Quorlin::Engines
