#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Game {

class CompositeLevelRound;
class M3Juggler;
class M3TimeLineScheduler;

/// The level's one frame handler: accumulates frame time, hands the round the whole
/// milliseconds it has not yet had, then runs the view time line on the same clock and the
/// level juggler.
class M3EngineUpdater : public Core::Object, public Core::IUpdateHandler {
public:
    /// Takes the round from `Match3Screen::Instance()` and the scheduler and juggler from their
    /// `Instance`: made after them.
    M3EngineUpdater();
    /// The same with the three given (tests).
    M3EngineUpdater(Core::Ref<CompositeLevelRound> round, Core::Ref<M3TimeLineScheduler> scheduler,
                    Core::Ref<M3Juggler> juggler);
    ~M3EngineUpdater() override;

    static Core::Ref<M3EngineUpdater> Instance();

    void Update() override;
    /// One frame of `deltaSeconds`: the round, then the view time line, then the level juggler.
    void Advance(float deltaSeconds);
    /// The accumulated time becomes 0 (unload, page switch, debug restart).
    void Clear();
    /// Milliseconds of level time since the load, the last page switch or the last restart.
    float passedTime = 0;

private:
    Core::Ref<CompositeLevelRound> _levelRound;
    Core::Ref<M3TimeLineScheduler> _timeLineScheduler;
    Core::Ref<M3Juggler> _m3juggler;
};

}  // namespace Quorlin::Game
