#pragma once

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/M3Pool.h"
#include "engine/core/M3Randomizer.h"
#include "engine/core/grid/GridRect.h"
#include "engine/core/round/BaseLevelRound.h"
#include "engine/core/round/LevelRoundTimeLine.h"

namespace Quorlin::Engines {

class BaseBoardMech;
class BaseTile;
class BaseTileState;

/// The pools core tiles come from.
using BaseTilePool = BaseM3PoolT<Core::Shared<BaseTile>>;

/// The mech API's share of a round state snapshot.
class BaseMechApiState {
public:
    virtual ~BaseMechApiState() = default;
    std::int64_t randomizerSeed = 0;
    int tileIdCounter = 0;
    std::vector<Core::Shared<BaseTileState>> existentTiles;
};

/// Where the mechs of a round meet: the round's generator, time line and clock, mech lookup,
/// the board and the core tiles. One per round, made by the registry and reused for every load.
class BaseMechApi : public Core::Object {
public:
    M3Randomizer& Random() { return _random; }
    LevelRoundTimeLine& TimeLine() const { return *_timeLine; }
    /// Given by the round when it is built.
    void SetTimeLine(const Core::Shared<LevelRoundTimeLine>& timeLine) { _timeLine = timeLine; }
    int LevelRoundPassedTime() const;
    GridRect BoardArea() const;
    BaseLevelRound& GetLevelRound() const { return *_levelRound; }
    /// Null before Load and after Clear.
    Core::Ref<BaseBoardMech> BoardMechBase() const { return _boardMech; }

    /// A delay of 0 or less runs the action at once.
    void ScheduleAction(int delay, LevelRoundTimeLine::Action action) {
        TimeLine().AddAction(delay, std::move(action));
    }
    template <class T>
    void ScheduleAction(int delay, Core::Callback<void(T)> action, T argument) {
        TimeLine().AddAction<T>(delay, std::move(action), std::move(argument));
    }
    template <class T1, class T2>
    void ScheduleAction(int delay, Core::Callback<void(T1, T2)> action, T1 argument1, T2 argument2) {
        TimeLine().AddAction<T1, T2>(delay, std::move(action), std::move(argument1), std::move(argument2));
    }

    template <class T>
    Core::Ref<T> FindMech() const {
        return GetLevelRound().FindMech<T>();
    }
    template <class T>
    Core::Ref<T> FindMech(int mechId) const {
        return GetLevelRound().FindMech<T>(mechId);
    }
    template <class T>
    std::vector<Core::Ref<T>> GetMechsOfType() const {
        return GetLevelRound().EnumerateMechsOfType<T>();
    }

    /// Takes a tile from the pool and gives it the next id (the first is 1).
    Core::Shared<BaseTile> CreateTile(BaseMech& parentMech, const Core::Shared<BaseTilePool>& tilePool, int colorId);
    /// Back to its pool; a tile already there is the engine error "tile already released!".
    void ReleaseTile(BaseTile& tile, BaseTilePool& tilePool);
    const std::list<Core::Shared<BaseTile>>& EnumerateExistentTiles() const { return _existentTiles; }

    virtual void Init(BaseLevelRound& levelRound);
    /// After all mechs of the level are made and initialised: finds the board.
    virtual void Load();
    virtual void PostLoad() {}
    virtual void Start() {}
    virtual void Clear();

    Core::Shared<BaseMechApiState> CreateState();
    void SaveState(BaseMechApiState& state);
    void LoadState(const BaseMechApiState& state);
    void CleanupAfterSaveState();
    void CleanupAfterLoadState(const BaseMechApiState& state);

protected:
    virtual Core::Shared<BaseMechApiState> PerformCreateState() = 0;
    virtual void PerformSaveState(BaseMechApiState& state) = 0;
    virtual void PerformLoadState(const BaseMechApiState& state) = 0;

private:
    Core::Ref<BaseLevelRound> _levelRound;
    M3Randomizer _random;
    Core::Shared<LevelRoundTimeLine> _timeLine;
    Core::Ref<BaseBoardMech> _boardMech;
    std::list<Core::Shared<BaseTile>> _existentTiles;
    int _tileIdCounter = 0;
    bool _existentTilesIsLocked = false;
};

}  // namespace Quorlin::Engines
