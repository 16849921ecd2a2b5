#pragma once

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

/// What happens on screen after a level ended, until the level screen may leave: the win or the
/// lose presentation. It reports (retry mode: play another level now, the level order to play,
/// debug mode).
class AfterLevelShowController : public Core::Object {
public:
    using Done = Core::Callback<void(bool retryMode, int levelNumber, bool debugMode)>;

    /// Neither presentation reads `manual` (a quit rather than a loss).
    virtual void BeginShow(bool manual, Done onDone) {
        (void)manual;
        OnDone = std::move(onDone);
    }

    Done OnDone;
};

/// Picks the presentation for how the level ended.
class AfterLevelShowControllerCreator {
public:
    enum class CaseType { Victory = 0, Losing = 1 };
    /// None for a value outside the two cases.
    static Core::Shared<AfterLevelShowController> CreateShowController(CaseType caseType);
};

}  // namespace Quorlin::Game
