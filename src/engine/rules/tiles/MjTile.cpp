/*
 * Keeps a tile's identity, its covering state and its flight in round time. A flight is a start
 * point, an end point, a start stamp and a duration; positions are worked out from these on
 * demand, and a stamp of -1 means at rest. MoveVisualTo schedules CompleteMove through the API,
 * which settles the tile, tells the listener and then calls the done handler. Load has to come
 * before a move, as it supplies that API.
 */
#include "engine/rules/tiles/MjTile.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/rules/api/MechApi.h"

namespace Quorlin::Engines {

namespace {
// Exact cover and "one cell apart" are decided with a small tolerance on half-cell positions.
constexpr float FULL_INTERSECTION_EPSILON = 0.0001f;
constexpr float PARTIAL_INTERSECTION_LIMIT = 0.9999f;
constexpr float MS_PER_SECOND = 1000.0f;
}  // namespace

void MjTile::Load(MechApi& api, int id, BaseMech& parentMech, int markId) {
    _api = Core::Ref<MechApi>(&api);
    _id = id;
    _parentMech = Core::RefCast<IMjTileParentMech>(Core::Ref<BaseMech>(&parentMech));
    _markId = markId;
}

// The new state is stored even when events are suppressed; ForceCoveringEvents can report it
// later.
void MjTile::SetLogicalCovering(LogicalCoveringType covering, bool suppressEvents) {
    if (covering == _logicalCovering) return;
    _logicalCovering = covering;
    if (suppressEvents) return;
    if (auto* observer = listener.Get()) observer->OnTileLogicalCoveringChanged(*this);
}

void MjTile::SetIsVisualFullyCovered(bool value, bool suppressEvents) {
    if (value == _isVisualFullyCovered) return;
    _isVisualFullyCovered = value;
    if (suppressEvents) return;
    if (auto* observer = listener.Get()) observer->OnTileIsVisualFullyCoveredChanged(*this);
}

void MjTile::ForceCoveringEvents() {
    if (!listener) return;
    if (auto* observer = listener.Get()) observer->OnTileLogicalCoveringChanged(*this);
    if (auto* observer = listener.Get()) observer->OnTileIsVisualFullyCoveredChanged(*this);
}

void MjTile::MoveVisualTo(GridPoint destination, float speed, DoneHandler done) {
    // A replaced flight goes on from where the tile is now; this has to be read before the target
    // and stamp below are overwritten.
    if (!IsFixed()) _visualPos1 = GetCurrentVisualPos();
    _visualPos2 = destination;
    _movingStartStamp = _api->LevelRoundPassedTime();
    float distance = (_visualPos2 - _visualPos1).EuclideanMagnitude();
    // Rounded up to whole milliseconds: 1 cell at speed 12 takes 84. The minimum of 1 keeps a
    // zero-length flight from dividing by zero in GetCurrentVisualPos.
    int duration = static_cast<int>(std::ceil(distance / speed * MS_PER_SECOND));
    _movingDuration = duration < 1 ? 1 : duration;
    _movingDoneHandler = std::move(done);
    if (auto* observer = listener.Get()) observer->OnTileMoved(*this);
    // Built once per tile: every flight then schedules without allocating.
    if (!_completeMoveAction) _completeMoveAction = Core::Callback<void()>(this, &MjTile::CompleteMove);
    _api->ScheduleAction(_movingDuration, _completeMoveAction);
}

void MjTile::CompleteMove() {
    if (IsFixed()) return;
    // A replaced move leaves its completion queued; only the latest move's time matches.
    if (_api->LevelRoundPassedTime() != _movingStartStamp + _movingDuration) return;
    _visualPos1 = _visualPos2;
    _movingStartStamp = -1;
    _movingDuration = 0;
    if (auto* observer = listener.Get()) observer->OnTileFixed(*this);
    // Moved out before the call, because the handler may start another flight, whose own handler
    // must not be wiped afterwards.
    DoneHandler done = std::move(_movingDoneHandler);
    _movingDoneHandler.Reset();
    done(*this);
}

// The scheduled completion stays queued; it finds the tile at rest, or a newer flight with another
// end time, and returns.
void MjTile::AbortVisualMoving() {
    _visualPos1 = _visualPos2;
    _movingStartStamp = -1;
    _movingDuration = 0;
    if (auto* observer = listener.Get()) observer->OnTileMovingAborted(*this);
    _movingDoneHandler.Reset();
}

GridPoint MjTile::GetCurrentVisualPos() const {
    if (IsFixed()) return _visualPos1;
    return GetCurrentVisualPos(static_cast<float>(_api->LevelRoundPassedTime()));
}

GridPoint MjTile::GetCurrentVisualPos(float roundPassedTime) const {
    if (IsFixed()) return _visualPos1;
    // Start 1000, duration 250 and time 1125 give 0.5, the middle of the line.
    float fraction = (roundPassedTime - static_cast<float>(_movingStartStamp)) / static_cast<float>(_movingDuration);
    return _visualPos1 + (_visualPos2 - _visualPos1) * fraction;
}

// Notifies even when the flag is unchanged, unlike the covering setters.
void MjTile::SetHighlightForDebug(bool flag) {
    _isHighlightedForDebug = flag;
    if (auto* observer = debugListener.Get()) observer->OnTileHighlightForDebugChanged(*this);
}

// Both axes have to be close: offsets of 0.5 and 0 are Partial, 1 and 0 are None. Layers are not
// compared.
MjTile::LogicalIntersectionType MjTile::GetTilesLogicalIntersectionType(const MjTile& first, const MjTile& second) {
    float dr = std::fabs(first._logicalPos.row - second._logicalPos.row);
    float dc = std::fabs(first._logicalPos.col - second._logicalPos.col);
    if (dr < FULL_INTERSECTION_EPSILON && dc < FULL_INTERSECTION_EPSILON) return LogicalIntersectionType::Full;
    if (dr < PARTIAL_INTERSECTION_LIMIT && dc < PARTIAL_INTERSECTION_LIMIT) return LogicalIntersectionType::Partial;
    return LogicalIntersectionType::None;
}

std::string MjTile::ToString() const { return fmt::format("({0},id{1},mark{2})", ToStringPrefix(), _id, _markId); }

}  // namespace Quorlin::Engines
