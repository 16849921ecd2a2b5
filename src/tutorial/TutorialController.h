#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "library/records/tutorial/TutorialStepLibItem.h"
#include "stage/tween/Tween.h"
#include "tutorial/FreshTapDetector.h"

namespace Quorlin::Core {
class ConditionalProcess;
}

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class TutorialBubble;
class TutorialHider;
class TutorialInteractionLocker;
class TutorialStepController;

namespace Tutorial {

/// The tutorial runner: offered triggers by the HUD and the level screen, it plays the first step
/// record that may start (dimming, bubble, arrow, input held to the target), waits for its action
/// or a time-out, goes on along the step's chain and finally closes the chain in the player's
/// progress. One step at a time. The player has a class of the same short name for the closed ids.
class TutorialController : public Core::Object, public Core::IUpdateHandler {
public:
    static inline bool ENABLED = true;
    /// The shortest wait for the time-out, also when the step's time is past.
    static constexpr float MIN_TIMEOUT = 0.5f;
    /// After the screen has turned or changed its size, the wait before the dimming, bubble and arrows follow it.
    static constexpr float RELAYOUT_DELAY = 0.1f;

    static Core::Ref<TutorialController> Instance();
    /// Makes the runner, which keeps itself until its Dispose; Init comes next.
    static Core::Ref<TutorialController> Create();
    /// "Tutorial: <message>" into the application log.
    static void Log(const std::string& message);

    TutorialController();
    ~TutorialController() override;

    /// Over the tutorial step library's records; throws for a broken record.
    void Init();
    /// Over the given records, in their order.
    void Init(std::vector<Core::Shared<TutorialStepLibItem>> steps);
    void ActivateTrigger(TutorialTrigger trigger, bool allowWaitTillCurrentStepDone);
    bool IsPlaying() const { return static_cast<bool>(_playingStepController); }
    /// A playing step's graphics are coming in or going out: its action is not tracked (yet, or
    /// any more), so a press on its target now would not count.
    bool IsShowingStepGfx() const { return _playingStepController && _currentGfxProcess; }
    /// The playing step's record; none while idle.
    Core::Shared<TutorialStepLibItem> PlayingStep() const;
    bool PlayingStepIsOutOfTime() const { return _playingStepIsOutOfTime; }
    const Core::Shared<TutorialStepLibItem>& LastFinishedStep() const { return _lastFinishedStep; }
    bool IsLockingAllGui() const;
    bool IsLockingAll() const;
    /// Skips the playing step and closes its chain.
    void ForceAbortTutorialPlaying();
    /// Ends the playing step without closing its chain, as when its target is gone, so that a
    /// window the player must answer is not held under the dimming and the input lock.
    void GiveWay();
    void Dispose();

    void Update() override;

private:
    static void CheckStep(const TutorialStepLibItem& step);
    void StartStepPlaying(const Core::Shared<TutorialStepLibItem>& step);
    void ShowStepGfx();
    void OnShowGfxProcessDone();
    void ActivateInteractionLocker(bool lockAll);
    void TryDeactivateInteractionLocker();
    void OnStepTimeout();
    void OnTargetUnavailable();
    void AbortPlaying();
    void OnAbortHideDone();
    void FinishStepPlaying();
    void OnHideGfxProcessDone();
    void RunHideProcess(Core::Callback<void()> onDone);
    void StopTimeoutWatch();
    void UnsubscribeStep();
    Core::Shared<TutorialStepLibItem> GetChainInitialStep(const Core::Shared<TutorialStepLibItem>& step) const;
    void SaveStepChainComplete(const Core::Shared<TutorialStepLibItem>& step);
    float TimeoutSeconds() const;
    void OnScreenChanged();
    void RelayoutStepGfx();

    std::vector<Core::Shared<TutorialStepLibItem>> _steps;
    Core::Shared<TutorialStepController> _playingStepController;
    Core::Shared<TutorialInteractionLocker> _interactionLocker;
    Core::Shared<TutorialHider> _hider;
    Core::Ref<TutorialBubble> _bubble;
    Core::Ref<Stage::Node> _skipHintText;
    Stage::Tween _stepTimeoutTween;
    /// The wait after a change of the screen until the interface has taken its new layout.
    Stage::Tween _relayoutTween;
    double _playingStepStartTime = 0;
    FreshTapDetector _skipTap;
    bool _isAddedToJuggler = false;
    bool _playingStepIsOutOfTime = false;
    Core::Shared<TutorialStepLibItem> _lastFinishedStep;
    Core::Shared<Core::ConditionalProcess> _currentGfxProcess;
    /// The process under way hides the step's graphics (rather than showing them).
    bool _currentGfxProcessHides = false;
    TutorialTrigger _scheduledTrigger = TutorialTrigger::None;
};

}  // namespace Tutorial
}  // namespace Quorlin::Game
