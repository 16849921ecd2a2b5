/*
 * Runs one level round: it creates and loads the mechs, moves them through time and takes them
 * down again. Init comes first, then Load, any number of Update calls and Clear before the next
 * Load. Time passes in jumps between due events, which come from the time line's tasks, the
 * regular mech step and the replay being played back. The time line is shared with the mech api,
 * and states can be saved or loaded only while no task is waiting.
 */
#include "engine/core/round/BaseLevelRound.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>

#include "base/Log.h"
#include "engine/core/BaseM3.h"
#include "engine/core/M3Exception.h"
#include "engine/core/ScopedFlag.h"
#include "engine/core/board/BaseBoardMech.h"
#include "engine/core/input/IBaseInputMech.h"
#include "engine/core/level/BaseLevel.h"
#include "engine/core/mech/BaseMechApi.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/core/replay/BaseReplayController.h"
#include "engine/core/round/LevelRoundTimeLine.h"

namespace Quorlin::Engines {
namespace {

constexpr const char* SENDER = "LevelRound";
constexpr const char* NOT_ALLOWED = "operation is not allowed now!";

}  // namespace

BaseLevelRound::~BaseLevelRound() = default;

// Must run before the other methods, which use the time line, api and replay controller without
// checking them. The time line is handed over before the api's own Init.
void BaseLevelRound::Init() {
    _timeLine = Core::MakeShared<LevelRoundTimeLine>();
    _mechApi = BaseM3::Instance()->CreateMechApi();
    _mechApi->SetTimeLine(_timeLine);
    _mechApi->Init(*this);
    _replayController = Core::MakeShared<BaseReplayController>(*this);
}

// Needs an empty mech list. After a result other than OK nothing has been started, and mechs
// already in the list make the next Load throw until Clear has run.
int BaseLevelRound::Load(BaseLevel& level) {
    if (_updateInProgress) throw M3Exception(SENDER, "can't load while update in progress!");
    if (!_mechs.empty()) throw M3Exception(SENDER, "loading failed because round is not clear!");
    _replayController->Load(level);
    _randomSeed = level.RandomSeed();
    // Seeded before LoadLevel, so random numbers drawn while loading already depend on the level's
    // seed.
    _mechApi->Random().SetSeed(_randomSeed);
    _nextRegularUpdatesTimeStamp = UPDATE_STEP_TIME;
    const int result = LoadLevel(level);
    if (result != BaseLevelLoadingResultCode::OK) return result;
    // The first mech in list order that takes input wins; later ones are ignored.
    for (const auto& mech : _mechs)
        if (auto* input = dynamic_cast<IBaseInputMech*>(mech.Get())) {
            _inputMech = Watch(mech, input);
            break;
        }
    if (!_inputMech) throw M3Exception(SENDER, "mech of IBaseInputMech type required!");
    _updatableMechs = EnumerateMechsOfType<IUpdatableMech>();
    _replayController->Start();
    _mechApi->Start();
    // Mechs start last, when the replay controller and the api have been started.
    StartMechs();
    return BaseLevelLoadingResultCode::OK;
}

// Every mech is created and initialised before any is loaded. The board then loads ahead of the
// others, so they can rely on it in their own Load.
int BaseLevelRound::LoadMechs(BaseLevel& level, const std::function<Core::Ref<BaseBoardMech>()>& findBoard) {
    for (const auto& descriptor : BaseM3::Instance()->Mechs()) {
        if (!level.IncludesMech(*descriptor)) continue;
        auto mech = descriptor->CreateMech();
        mech->Init(descriptor, *_mechApi);
        _mechs.push_back(std::move(mech));
    }
    _mechApi->Load();
    const auto board = findBoard();
    if (!board) throw M3Exception(SENDER, "board mech required!");
    board->Load(level);
    for (const auto& mech : _mechs)
        if (mech.Get() != board.Get()) mech->Load(level);
    _mechApi->PostLoad();
    return RunPostLoadPasses(level);
}

// Lets mechs depend on each other without a fixed order: one that answers NOT_READY is asked again
// in the next pass. If the first of three waits for the third, pass one leaves remaining at 1,
// pass two brings it to 0 and, passes permitting, the next one returns OK. The limit ends a circle
// of mechs waiting for each other.
int BaseLevelRound::RunPostLoadPasses(BaseLevel& level) {
    auto remaining = _mechs.size();
    for (int pass = 0; pass < MAX_POST_LOAD_PASSES; ++pass) {
        if (remaining == 0) return BaseLevelLoadingResultCode::OK;
        Core::Log::Info("Post Load Loop start...");
        for (const auto& mech : _mechs) {
            if (mech->isPostLoaded) continue;
            const int result = mech->TryPostLoad(level);
            if (result == BaseLevelLoadingResultCode::NOT_READY) {
                Core::Log::Info("Post Load skipped for mech: {}", mech->Name());
            } else if (result == BaseLevelLoadingResultCode::OK) {
                mech->isPostLoaded = true;
                --remaining;
            } else {
                // Any other code is a real failure and ends loading at once.
                return result;
            }
        }
    }
    return BaseLevelLoadingResultCode::INFINITE_POST_LOAD_LOOP_DETECTED;
}

void BaseLevelRound::StartMechs() {
    // A copy is sorted because the order of _mechs must stay as it is: saved states are matched to
    // mechs by index. The stable sort keeps creation order among equal StartOrder values.
    std::vector<Core::Shared<BaseMech>> ordered = _mechs;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->StartOrder() < b->StartOrder(); });
    for (const auto& mech : ordered) mech->Start();
}

// Deltas below 1 are ignored. The sum is formed in 64 bits and capped, so the clock can't
// overflow.
void BaseLevelRound::Update(int deltaTime) {
    if (deltaTime < 1) return;
    if (_updateInProgress) throw M3Exception(SENDER, "can't update while update in progress!");
    // Cleared also when a mech or task throws, so the round can still be cleared and reused.
    ScopedFlag guard(_updateInProgress);
    // Kept below the "nothing due" stamp, which must never count as due.
    const int target =
        static_cast<int>(std::min<long long>(static_cast<long long>(PassedTime()) + deltaTime, INT_MAX - 1));
    RunUpdateLoop(target);
    // The loop leaves the clock at the last event; this adds the rest. From 100 with a delta of 50
    // and a last event at 130, the clock ends at 150.
    _timeLine->SetPassedTime(target);
}

// Each turn handles the earliest due stamp, so a large delta runs every regular step inside it
// instead of one long step. At equal stamps tasks go first, then mech updates, then playback. The
// stamps are read again each turn, so work that a task schedules within the target is still done
// in this call.
void BaseLevelRound::RunUpdateLoop(int target) {
    while (true) {
        const int taskTime = _timeLine->GetNearestTaskTimeStamp();
        const int regularTime = _nextRegularUpdatesTimeStamp;
        const int playbackTime = _replayController->GetNearestPlaybackActionTimeStamp();
        const int now = std::min({taskTime, regularTime, playbackTime});
        // An event exactly at the target still runs now.
        if (now > target) return;
        // Set before the work, so tasks and mechs see the event's own time and not the target.
        _timeLine->SetPassedTime(now);
        if (taskTime == now) _timeLine->ExecuteNearestTasks();
        if (regularTime == now) {
            for (const auto& mech : _updatableMechs) mech->Update(UPDATE_STEP_TIME);
            // Advanced from the old stamp, so the steps stay evenly spaced however the deltas
            // fall.
            _nextRegularUpdatesTimeStamp += UPDATE_STEP_TIME;
        }
        if (playbackTime == now) _replayController->TriggerNearestPlaybackActions();
    }
}

void BaseLevelRound::Clear() {
    if (_updateInProgress) throw M3Exception(SENDER, "can't clear while update in progress!");
    _replayController->Clear();
    _timeLine->Clear();
    // Taken out first: a mech that fails to dispose must not leave the round unloadable.
    auto mechs = std::move(_mechs);
    _mechs.clear();
    _inputMech.Reset();
    // The first failure is kept while the remaining mechs are still disposed, and it is rethrown
    // only once the round is empty.
    std::exception_ptr failure;
    for (const auto& mech : mechs) {
        try {
            mech->Dispose();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Cleared after the mechs, which were initialised with this api and may still use it in
    // Dispose.
    _mechApi->Clear();
    _updatableMechs.clear();
    if (failure) std::rethrow_exception(failure);
}

// Gives false when there is no input mech, as after Clear.
bool BaseLevelRound::TryTriggerInputAction(const Core::Shared<BaseInputAction>& action) {
    auto input = _inputMech.Lock();
    return input && input->TryTriggerAction(action);
}

int BaseLevelRound::PassedTime() const { return _timeLine->PassedTime(); }

bool BaseLevelRound::IsReplayPlaybackMode() const { return _replayController->IsPlaybackMode(); }

bool BaseLevelRound::HasMech(int mechId) const {
    return std::any_of(_mechs.begin(), _mechs.end(), [mechId](const auto& mech) { return mech->Id() == mechId; });
}

void BaseLevelRound::GetReplay(BaseReplay& output) const { _replayController->GetReplay(output); }

Core::Shared<BaseReplay> BaseLevelRound::GetReplay() const {
    auto replay = BaseM3::Instance()->CreateReplay();
    GetReplay(*replay);
    return replay;
}

std::string BaseLevelRound::GetEncodedReplay() const {
    auto replay = GetReplay();
    return BaseM3::Instance()->ReplayEncoder().EncodeReplay(*replay);
}

std::string BaseLevelRound::GetReplayDebugInfo() const { return GetReplay()->GetDebugInfo(); }

// Adds one entry per mech in list order; SaveState and LoadState pair them by index, so a state
// fits only a round with the same mechs in the same order.
Core::Shared<BaseLevelRoundState> BaseLevelRound::CreateState() {
    if (!BaseM3::Instance()->RoundStatesSupported())
        throw std::runtime_error("States are not supported by this engine!");
    auto state = PerformCreateState();
    state->api = _mechApi->CreateState();
    for (const auto& mech : _mechs) state->mechs.push_back(mech->CreateState());
    return state;
}

// A set input mech shows that the round is loaded. Waiting tasks are refused because the state has
// the clock but no task list here.
void BaseLevelRound::CheckStateOperationAllowed() const {
    if (!_inputMech) throw M3Exception(SENDER, NOT_ALLOWED);
    if (_timeLine->HasTasks()) throw M3Exception("LevelRoundTimeLine", NOT_ALLOWED);
}

void BaseLevelRound::SaveState(BaseLevelRoundState& state) {
    CheckStateOperationAllowed();
    if (!SaveStateAllowed()) throw M3Exception(SENDER, NOT_ALLOWED);
    state.nextRegularUpdatesTimeStamp = _nextRegularUpdatesTimeStamp;
    state.timeLinePassedTime = _timeLine->PassedTime();
    _mechApi->SaveState(*state.api);
    // Stops at the shorter list and skips mechs whose state entry is null.
    for (std::size_t i = 0; i < _mechs.size() && i < state.mechs.size(); ++i)
        if (state.mechs[i]) _mechs[i]->SaveState(*state.mechs[i]);
    PerformSaveState(state);
    _mechApi->CleanupAfterSaveState();
}

void BaseLevelRound::LoadState(const BaseLevelRoundState& state) {
    CheckStateOperationAllowed();
    if (!LoadStateAllowed()) throw M3Exception(SENDER, NOT_ALLOWED);
    // Restored together with the clock to keep the distance to the next step: saved at 130 with a
    // step due at 150, it is again 20 away.
    _nextRegularUpdatesTimeStamp = state.nextRegularUpdatesTimeStamp;
    _timeLine->SetPassedTime(state.timeLinePassedTime);
    _mechApi->LoadState(*state.api);
    for (std::size_t i = 0; i < _mechs.size() && i < state.mechs.size(); ++i)
        if (state.mechs[i]) _mechs[i]->LoadState(*state.mechs[i]);
    PerformLoadState(state);
    // Runs after the mechs and the derived class have loaded their parts.
    _mechApi->CleanupAfterLoadState(*state.api);
}

}  // namespace Quorlin::Engines
