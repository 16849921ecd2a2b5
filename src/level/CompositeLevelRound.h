#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/round/BaseLevelRound.h"
#include "engine/rules/finish/FinishMech.h"

namespace Quorlin::Engines {
class BaseInputAction;
class BaseReplay;
class CompositeLevel;
class FinishMechFinishReason;
}  // namespace Quorlin::Engines

namespace Quorlin::Game {

class LumoraLevelRound;

/// What the level screen hears of the whole level.
class ICompositeLevelRoundListener {
public:
    virtual ~ICompositeLevelRoundListener() = default;
    virtual void OnCompositeLevelRoundFinished(const Engines::FinishMechFinishReason& reason) = 0;
    virtual void OnCompositeLevelRoundReplayPlaybackStarted() = 0;
    virtual void OnCompositeLevelRoundReplayPlaybackFinished() = 0;
    virtual void OnCompositeLevelPageSwitched() = 0;
};

/// Plays a level of one or two pages: one page round per page, all loaded at the start; the
/// current page advances and takes input, a plainly won page switches to the next, and the
/// listener hears of page switches and of the level's end. Counters for analytics, the HUD and
/// the developer tools span both pages.
class CompositeLevelRound : public Core::Object,
                            public Engines::IFinishMechListener,
                            public Engines::IBaseLevelRoundListener {
public:
    CompositeLevelRound();
    ~CompositeLevelRound() override;

    /// The engine's load result, 0 for success.
    int Load(Engines::CompositeLevel& level, int levelId);
    void Update(int deltaMilliseconds);
    int PassedTime() const;
    void Clear();
    bool TryTriggerInputAction(const Core::Shared<Engines::BaseInputAction>& action);

    int CurrentPageIndex() const { return _currentPageIndex; }
    int CurrentPageCount() const { return _currentPageCount; }
    bool IsReplayPlaybackMode() const;
    Core::Shared<Engines::BaseReplay> GetReplay() const;
    std::string GetEncodedReplay() const;
    std::string GetReplayDebugInfo() const;
    bool HasMech(int mechId) const;
    int GetCurrentTilesCount() const;
    int TilesCountOnStart() const { return _tilesCountOnStart; }
    bool WasAssisted() const;
    std::map<int, int> SuccessfulTriggerCountsByType() const;
    int CountUseExtraBoardActionForFailProlong() const;
    int GetTotalGoldenShellCount() const;
    int GetCollectedGoldenShellCount() const;
    Core::Ref<LumoraLevelRound> GetCurrentPageLevelRound_TEMP() const { return _currentPageLevelRound; }

    void ForceLoseForDebug();
    void ForceWinPageForDebug(std::optional<int> goldenShellCount = std::nullopt);
    void ForceWinRoundForDebug(std::optional<int> goldenShellCount = std::nullopt);
    void UnlockBarLockedSlot();

    Core::Ref<ICompositeLevelRoundListener> listener;
    /// A debug win of the whole level won a later page: its collected golden shells (the level
    /// screen adds them to the HUD's counter).
    Core::Callback<void(int)> onLaterPageWonForDebug;

    // Engine listeners.
    void OnLevelRoundFinished(const Engines::FinishMechFinishReason& finishReason) override;
    void OnLevelRoundReplayPlaybackStarted() override;
    void OnLevelRoundReplayPlaybackFinished() override;

private:
    void OnPageChanged();
    void DetachCurrentPage();
    /// Clears every loaded page round in list order and forgets them.
    void ClearLoadedPages();

    std::vector<Core::Shared<LumoraLevelRound>> _levelRoundInstances;
    std::vector<Core::Ref<LumoraLevelRound>> _currentPageLevelRounds;
    int _currentPageIndex = 0;
    int _currentPageCount = 0;
    Core::Ref<LumoraLevelRound> _currentPageLevelRound;
    int _currentLevelId = 0;
    int _tilesCountOnStart = 0;
    std::optional<int> _collectedGoldenShellCountForDebug;
    bool _winRoundForcedForDebug = false;
};

}  // namespace Quorlin::Game
