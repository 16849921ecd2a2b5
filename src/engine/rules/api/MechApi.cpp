/*
 * Joins the round's mechs: it finds them by type, keeps the table of tiles by id, and carries out
 * the moves that involve several mechs at once. Load fills the typed references, Start then
 * subscribes to the stability events, and Clear undoes both. Whenever a mech reports itself
 * stable, the whole round is checked, the reactions run in order, and the round's listener hears
 * of it last. Picks, undo and the extra stack pass tiles between bar and board, so those calls
 * need the references from Load.
 */
#include "engine/rules/api/MechApi.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/M3Exception.h"
#include "engine/rules/api/IStabilizableMech.h"
#include "engine/rules/bar/BarMech.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/boosts/BoostActionMech.h"
#include "engine/rules/finish/FailProlongMech.h"
#include "engine/rules/finish/FinishMech.h"
#include "engine/rules/input/InputMech.h"
#include "engine/rules/marks/ShuffleMech.h"
#include "engine/rules/round/LevelRound.h"
#include "engine/rules/shells/GoldenShellMech.h"
#include "engine/rules/sources/ExtraTileStackMech.h"
#include "engine/rules/sources/SimpleTileMech.h"
#include "engine/rules/sources/SingleTileMech.h"
#include "engine/rules/sources/TileStackMech.h"
#include "engine/rules/tiles/MjTile.h"

namespace Quorlin::Engines {

void MechApi::Init(BaseLevelRound& levelRound) {
    BaseMechApiT::Init(levelRound);
    auto* typed = dynamic_cast<LevelRound*>(&levelRound);
    // The core hands over its base round type; any other kind of round is refused here, before a
    // reference to it is stored.
    if (!typed) throw std::bad_cast();
    _levelRound = Core::Ref<LevelRound>(typed);
}

void MechApi::Load() {
    AssistActionWasUsed = false;
    BaseMechApiT::Load();
    // Must follow the base Load, as the lookup by type searches the mechs that the API already
    // has.
    FillMechReferences();
}

void MechApi::FillMechReferences() {
    // The member has the same name as its class, so the type needs the Engines:: prefix; the bare
    // name would mean the member.
    InputMech = FindMech<Engines::InputMech>();
    FinishMech = FindMech<Engines::FinishMech>();
    MjBoardMech = FindMech<Engines::MjBoardMech>();
    ShuffleMech = FindMech<Engines::ShuffleMech>();
    BarMech = FindMech<Engines::BarMech>();
    SimpleTileMech = FindMech<Engines::SimpleTileMech>();
    SingleTileMech = FindMech<Engines::SingleTileMech>();
    TileStackMech = FindMech<Engines::TileStackMech>();
    BoostActionMech = FindMech<Engines::BoostActionMech>();
    ExtraTileStackMech = FindMech<Engines::ExtraTileStackMech>();
    FailProlongMech = FindMech<Engines::FailProlongMech>();
    GoldenShellMech = FindMech<Engines::GoldenShellMech>();
}

void MechApi::DropMechReferences() {
    InputMech.Reset();
    FinishMech.Reset();
    MjBoardMech.Reset();
    ShuffleMech.Reset();
    BarMech.Reset();
    SimpleTileMech.Reset();
    SingleTileMech.Reset();
    TileStackMech.Reset();
    BoostActionMech.Reset();
    ExtraTileStackMech.Reset();
    FailProlongMech.Reset();
    GoldenShellMech.Reset();
}

void MechApi::Start() {
    BaseMechApiT::Start();
    _stabilizableMechs = GetMechsOfType<IStabilizableMech>();
    _stabilizationReactMechs = GetMechsOfType<IStabilizationReactMech>();
    // Lower orders come first and equal ones keep their listed order: 5, 1, 5 becomes 1, 5, 5 with
    // both fives in their earlier sequence.
    std::stable_sort(
        _stabilizationReactMechs.begin(), _stabilizationReactMechs.end(),
        [](const auto& a, const auto& b) { return a->StabilizationReactOrder() < b->StabilizationReactOrder(); });
    TimeLine().listener = Core::Ref<LevelRoundTimeLine::IListener>(this);
    for (const auto& mech : _stabilizableMechs) {
        mech->HasBecomeStable().Add(this, &MechApi::HandleMechStabilized);
        mech->HasBecomeUnstable().Add(this, &MechApi::HandleMechDestabilized);
    }
}

void MechApi::Clear() {
    TimeLine().listener.Reset();
    for (const auto& mech : _stabilizableMechs) {
        // A mech may be gone by now, leaving its reference empty; there is then no event to
        // unsubscribe from.
        if (!mech) continue;
        mech->HasBecomeStable().Remove(this, &MechApi::HandleMechStabilized);
        mech->HasBecomeUnstable().Remove(this, &MechApi::HandleMechDestabilized);
    }
    _stabilizableMechs.clear();
    _stabilizationReactMechs.clear();
    DropMechReferences();
    _tilesById.clear();
    AssistActionWasUsed = false;
    BaseMechApiT::Clear();
}

void MechApi::LoadTile(const Core::Shared<MjTile>& tile, BaseMech& parentMech, int tileId, int markId) {
    // Checked before the tile is loaded, so a duplicate id throws without touching the new tile or
    // replacing the registered one.
    if (_tilesById.contains(tileId)) throw M3Exception(this, fmt::format("tile id{0} registered twice", tileId));
    tile->Load(*this, tileId, parentMech, markId);
    _tilesById.Insert(tileId, tile);
}

const Core::Shared<MjTile>& MechApi::GetTileById(int tileId) const {
    const auto* tile = _tilesById.Find(tileId);
    if (!tile) throw M3Exception(this, fmt::format("tile id{0} not found", tileId));
    return *tile;
}

bool MechApi::AreAllMechIsStable() const {
    for (const auto& mech : _stabilizableMechs)
        if (!mech->IsStable()) return false;
    // Stable mechs are not enough: a task still waiting on the time line keeps the round
    // unsettled.
    return !TimeLine().HasTasks();
}

void MechApi::HandleMechStabilized() {
    if (!AreAllMechIsStable()) return;
    auto reactMechs = _stabilizationReactMechs;  // a reaction may end the round
    for (const auto& mech : reactMechs) {
        mech->ReactOnSystemStabilization();
        // A reaction can set things moving again. With three reactions, if the first starts a
        // task, the other two are skipped and the listener is not told; the next stable report
        // that finds the round settled starts again from the first.
        if (!AreAllMechIsStable()) return;
    }
    // The reactions above may have released the round, so the reference is tested only after them.
    if (!_levelRound) return;
    if (auto* observer = _levelRound->listener.Get()) observer->OnAllMechStabilized();
}

void MechApi::HandleMechDestabilized() {
    if (!_levelRound) return;
    if (auto* observer = _levelRound->listener.Get()) observer->OnMechDestabilised();
}

bool MechApi::TryPickTileFromBoard(int tileId) {
    // An unknown id throws instead of returning false. The tile is held by its own shared pointer,
    // so it outlives the moves below.
    Core::Shared<MjTile> tile = GetTileById(tileId);
    // A tile in the bar, on its way there or matched is no longer on the board; letting it
    // through would wear shells and count an undo before the board failed to remove it.
    if (!MjBoardMech->HasTile(*tile)) return false;
    if (tile->LogicalCovering() != MjTile::LogicalCoveringType::None) return false;
    if (!tile->IsFixed()) return false;
    if (!BarMech->TestIsReadyToReceiveOneMoreTile()) return false;
    if (ShuffleMech->ShuffleForBoostActionInProgress()) return false;
    // Reached only when no test above refused the pick. The shells are told while the tile is
    // still on the board, and the board lets go of it before the bar takes it.
    GoldenShellMech->OnTilePickFromBoard(*tile);
    BoostActionMech->IncrementUndoPickActionCount();
    MjBoardMech->RemoveTile(*tile);
    BarMech->ReceiveTile(*tile);
    return true;
}

void MechApi::UndoPickTileFromBoard() {
    BarMech->UndoReceiveTile();
    MjBoardMech->UndoRemoveTile();
}

void MechApi::ClearUndoPickTileFromBoardData() {
    BarMech->ClearUndoPickTileFromBoardData();
    MjBoardMech->ClearUndoPickTileFromBoardData();
}

void MechApi::SendTilesFromBarToExtraBoard(int countLimit) {
    BoostActionMech->ClearUndoPickActionCount();
    std::vector<int> tileIds;
    // Ids are gathered first because the loop below removes tiles from the very list being read
    // here.
    for (const auto& tile : BarMech->Tiles()) tileIds.push_back(tile->Id());
    Random().ShuffleList(tileIds);
    // The cut comes after the shuffle, so chance decides which tiles leave: with seven in the bar
    // and a limit of three, three random ones move. With fewer tiles than the limit, all of them
    // go.
    if (static_cast<int>(tileIds.size()) > countLimit) tileIds.resize(static_cast<std::size_t>(countLimit));
    for (int tileId : tileIds) {
        Core::Shared<MjTile> tile = GetTileById(tileId);
        BarMech->RemoveTile(*tile);
        ExtraTileStackMech->ReceiveTileToStack(*tile);
    }
}

void MechApi::ExitRound() {
    if (_levelRound)
        if (auto* observer = _levelRound->listener.Get()) observer->OnLevelRoundExit();
    // Runs even when the round or its listener is gone; if there is a listener, it hears of the
    // exit first.
    FinishMech->HandleManualExit();
}

void MechApi::ForceWinForDebug() {
    if (!AreAllMechIsStable()) return;
    // Remaining shells are collected before the win is forced, and neither step happens while the
    // round is unsettled.
    GoldenShellMech->CollectRestShellsForDebug();
    FinishMech->ForceWinForDebug();
}

void MechApi::ForceLoseForDebug() {
    if (!AreAllMechIsStable()) return;
    FinishMech->ForceLoseForDebug();
}

}  // namespace Quorlin::Engines
