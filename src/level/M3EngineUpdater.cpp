/*
 * Drives the level from one clock, a running total of frame time in milliseconds. Each frame adds
 * to the total, gives the round the whole milliseconds it is behind, then runs the scheduler on
 * the same total in seconds and last the juggler. A missing round, scheduler or juggler is skipped
 * and the others still run.
 */
#include "level/M3EngineUpdater.h"

#include <cmath>
#include <limits>

#include "level/CompositeLevelRound.h"
#include "level/M3Juggler.h"
#include "level/M3TimeLineScheduler.h"
#include "level/Match3Screen.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

namespace {
constexpr float MILLISECONDS_PER_SECOND = 1000.0f;

M3EngineUpdater*& CurrentM3EngineUpdater() {
    static M3EngineUpdater* instance = nullptr;
    return instance;
}

/// Whole milliseconds of the accumulator, truncated toward zero; an infinite value counts as the
/// smallest integer.
int WholeMilliseconds(float passedTime) {
    // NaN lands here too; the smallest integer makes the delta negative for a round at 0 or later,
    // so it gets no update.
    if (!std::isfinite(passedTime)) return std::numeric_limits<int>::min();
    const double truncated = std::trunc(static_cast<double>(passedTime));
    // Converting a double outside the int range is undefined, so both ends are clamped before the
    // cast.
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}
}  // namespace

M3EngineUpdater::M3EngineUpdater() {
    if (auto screen = Match3Screen::Instance()) _levelRound = screen->LevelRound();
    _timeLineScheduler = M3TimeLineScheduler::Instance();
    _m3juggler = M3Juggler::Instance();
    CurrentM3EngineUpdater() = this;
}

M3EngineUpdater::M3EngineUpdater(Core::Ref<CompositeLevelRound> round, Core::Ref<M3TimeLineScheduler> scheduler,
                                 Core::Ref<M3Juggler> juggler)
    : _levelRound(std::move(round)), _timeLineScheduler(std::move(scheduler)), _m3juggler(std::move(juggler)) {
    CurrentM3EngineUpdater() = this;
}

M3EngineUpdater::~M3EngineUpdater() {
    // A newer updater may have taken the slot, which must then stay as it is.
    if (CurrentM3EngineUpdater() == this) CurrentM3EngineUpdater() = nullptr;
}

Core::Ref<M3EngineUpdater> M3EngineUpdater::Instance() { return Core::Ref<M3EngineUpdater>(CurrentM3EngineUpdater()); }

void M3EngineUpdater::Update() {
    // A turn of the screen is caught here, between frames, before the level's views draw.
    if (auto screen = Match3Screen::Instance()) screen->KeepBoardFitted();
    Advance(Stage::Time::Delta());
}

void M3EngineUpdater::Advance(float deltaSeconds) {
    passedTime += deltaSeconds * MILLISECONDS_PER_SECOND;
    if (auto round = _levelRound.Get()) {
        // Measuring against the round's own clock keeps fractions from being lost: two frames of
        // 16.6 ms give 16, then 33 - 16 = 17. The subtraction is done in long long so that the
        // smallest integer cannot overflow it.
        const long long delta = static_cast<long long>(WholeMilliseconds(passedTime)) - round->PassedTime();
        if (delta > 0) round->Update(static_cast<int>(std::min<long long>(delta, std::numeric_limits<int>::max())));
    }
    if (auto scheduler = _timeLineScheduler.Get()) scheduler->Update(passedTime / MILLISECONDS_PER_SECOND);
    if (auto juggler = _m3juggler.Get()) juggler->Update();
}

// Resets the accumulator alone; while the round's own clock is still ahead of it, the round gets
// no update.
void M3EngineUpdater::Clear() { passedTime = 0; }

}  // namespace Quorlin::Game
