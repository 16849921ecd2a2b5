#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/mech/BaseMech.h"

namespace Quorlin::Engines {

class BaseBoardMech;
class BaseInputAction;
class BaseLevel;
class BaseMechApi;
class BaseMechApiState;
class BaseReplay;
class BaseReplayController;
class IBaseInputMech;
class LevelRoundTimeLine;

/// Level-loading result codes of the core.
namespace BaseLevelLoadingResultCode {
inline constexpr int OK = 0;
/// A mech's post-load step waits for another mech; never a final result.
inline constexpr int NOT_READY = 1;
inline constexpr int INFINITE_POST_LOAD_LOOP_DETECTED = 2;
}  // namespace BaseLevelLoadingResultCode

/// Told when a replay starts and stops playing back.
class IBaseLevelRoundListener {
public:
    virtual ~IBaseLevelRoundListener() = default;
    virtual void OnLevelRoundReplayPlaybackStarted() = 0;
    virtual void OnLevelRoundReplayPlaybackFinished() = 0;
};

/// A mech that takes the round's regular steps.
class IUpdatableMech {
public:
    virtual ~IUpdatableMech() = default;
    virtual void Update(int deltaTime) = 0;
};

/// A copy of a round's state.
class BaseLevelRoundState {
public:
    virtual ~BaseLevelRoundState() = default;
    int nextRegularUpdatesTimeStamp = 0;
    int timeLinePassedTime = 0;
    Core::Shared<BaseMechApiState> api;
    /// One per mech in mech order, null for a mech without state.
    std::vector<Core::Shared<BaseMechState>> mechs;
};

/// One level page being played. It advances only by the whole milliseconds its driver hands
/// it; time-line tasks fire at their stamps and regular steps fall every 10 ms, so level, seed
/// and timed input give the same play every time. Made once with Create and reused for many
/// loads: Load, Update any number of times, Clear.
class BaseLevelRound : public Core::Object {
public:
    static constexpr int UPDATE_STEP_TIME = 10;
    static constexpr int MAX_POST_LOAD_PASSES = 100;

    /// Builds a round of class T and sets it up; the set-up reaches virtual members, so it
    /// waits until construction is over.
    template <class T, class... A>
    static Core::Shared<T> Create(A&&... args) {
        auto round = Core::MakeShared<T>(std::forward<A>(args)...);
        static_cast<BaseLevelRound&>(*round).Init();  // Init is protected in the derived rounds
        return round;
    }

    ~BaseLevelRound() override;

    /// Loads a level into a clear round; 0 on success, else a loading result code (the mechs
    /// made so far stay until Clear).
    int Load(BaseLevel& level);
    /// Advances round time by whole milliseconds; less than 1 does nothing.
    void Update(int deltaTime);
    /// Empties the round so it can be loaded again.
    virtual void Clear();
    /// Hands the action to the input mech; false when the round has none (not loaded).
    bool TryTriggerInputAction(const Core::Shared<BaseInputAction>& action);

    int PassedTime() const;
    int RandomSeed() const { return _randomSeed; }
    bool IsReplayPlaybackMode() const;
    bool IsUpdateInProgress() const { return _updateInProgress; }

    const std::vector<Core::Shared<BaseMech>>& Mechs() const { return _mechs; }
    template <class T>
    Core::Ref<T> FindMech() const {
        for (const auto& mech : _mechs)
            if (auto* typed = dynamic_cast<T*>(mech.Get())) return Watch(mech, typed);
        return nullptr;
    }
    template <class T>
    Core::Ref<T> FindMech(int mechId) const {
        for (const auto& mech : _mechs)
            if (mech->Id() == mechId)
                if (auto* typed = dynamic_cast<T*>(mech.Get())) return Watch(mech, typed);
        return nullptr;
    }
    bool HasMech(int mechId) const;
    template <class T>
    bool HasMech() const {
        return static_cast<bool>(FindMech<T>());
    }
    template <class T>
    std::vector<Core::Ref<T>> EnumerateMechsOfType() const {
        std::vector<Core::Ref<T>> found;
        for (const auto& mech : _mechs)
            if (auto* typed = dynamic_cast<T*>(mech.Get())) found.push_back(Watch(mech, typed));
        return found;
    }

    /// A Ref to one face of a mech (also an interface that is no Object).
    template <class T>
    static Core::Ref<T> Watch(const Core::Shared<BaseMech>& mech, T* face) {
        return Core::Ref<T>(Core::Shared<T>(std::shared_ptr<T>(mech.Std(), face)));
    }

    /// Clears the output and fills it from the loaded level and the input log.
    void GetReplay(BaseReplay& output) const;
    Core::Shared<BaseReplay> GetReplay() const;
    std::string GetEncodedReplay() const;
    std::string GetReplayDebugInfo() const;

    Core::Shared<BaseLevelRoundState> CreateState();
    void SaveState(BaseLevelRoundState& state);
    void LoadState(const BaseLevelRoundState& state);

    BaseMechApi& GetMechApi() const { return *_mechApi; }
    LevelRoundTimeLine& TimeLine() const { return *_timeLine; }

    Core::Ref<IBaseLevelRoundListener> baseListener;

protected:
    BaseLevelRound() = default;

    /// Called once by Create, after construction.
    virtual void Init();
    /// Creates, initialises, loads and post-loads the mechs; returns a loading result code.
    virtual int LoadLevel(BaseLevel& level) = 0;
    virtual Core::Shared<BaseLevelRoundState> PerformCreateState() = 0;
    virtual bool SaveStateAllowed() const = 0;
    virtual void PerformSaveState(BaseLevelRoundState& state) = 0;
    virtual bool LoadStateAllowed() const = 0;
    virtual void PerformLoadState(const BaseLevelRoundState& state) = 0;

    /// The core of LoadLevel; `findBoard` gives the round's board mech of the right type.
    int LoadMechs(BaseLevel& level, const std::function<Core::Ref<BaseBoardMech>()>& findBoard);

    std::vector<Core::Shared<BaseMech>> _mechs;

private:
    int RunPostLoadPasses(BaseLevel& level);
    void StartMechs();
    void RunUpdateLoop(int target);
    void CheckStateOperationAllowed() const;

    int _randomSeed = 0;
    Core::Shared<BaseMechApi> _mechApi;
    Core::Shared<LevelRoundTimeLine> _timeLine;
    std::vector<Core::Ref<IUpdatableMech>> _updatableMechs;
    Core::Ref<IBaseInputMech> _inputMech;
    Core::Shared<BaseReplayController> _replayController;
    int _nextRegularUpdatesTimeStamp = 0;
    bool _updateInProgress = false;
};

}  // namespace Quorlin::Engines
