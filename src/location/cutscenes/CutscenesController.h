#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "framework/Juggler.h"
#include "location/cutscenes/tracks/TimelineInfoTrack.h"

namespace Quorlin::Core {
class Process;
class SerialProcess;
}  // namespace Quorlin::Core
namespace Quorlin::Stage {
class Node;
class Timeline;
class TimelineDirector;
class TimelineTrack;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class QuestStep;
class TimelineInfoTrack;
class TimeMachineTrack;

/// Plays one story timeline at a time on one director: binds its tracks to the live location
/// (cameras, characters, decor; missing targets come from bundles), hands the view from the main
/// camera to the cutscene camera, shows only the characters the cutscene uses, plays once or
/// looping, tells the end, and skips, aborts or fast-forwards on request. It knows no quest.
class CutscenesController : public Core::Object, public Core::IUpdateHandler {
public:
    using Timeline = std::shared_ptr<Stage::Timeline>;
    using Done = Core::Callback<void()>;

    /// The director time within which of its duration a timeline counts as ended.
    static constexpr double kEndEpsilon = 0.05;
    /// How far before its end an aborted or skipped timeline is put.
    static constexpr double kEndLead = 0.1;
    /// The step of the developer quest jump and of the fast end.
    static constexpr double kDebugSkipStep = 0.5;
    static constexpr double kFastEndStep = 1.0;
    static constexpr float kFastEndWait = 0.01f;
    /// The time at which a timeline's first camera pose is read.
    static constexpr double kFirstFrameTime = 1.0 / 60.0;
    static constexpr float kScrollToCutsceneSpeed = 20.0f;
    static constexpr float kPrepareCameraSeconds = 0.5f;
    static constexpr const char* _skipCutsceneSignalName = "SkipCutsceneReceiver";
    static constexpr const char* _phoneGoName = "phone";
    static constexpr const char* kCutSceneCameraPath = "CutSceneCamera";
    static constexpr const char* kTestDirectorName = "TestDirector";

    /// One output whose target must come from a bundle: its info entry and the track.
    struct RepairBindingData {
        TimelineInfoTrack::TLInfo timeLineInfoItem;
        Core::Ref<Stage::TimelineTrack> binding;
    };
    /// Where a missing binding target is loaded from.
    struct BindingInfo {
        std::string bundleName;
        std::string assetPath;
        std::string gameType;
    };

    /// Raised after every start of play, after OnCutsceneStart.
    static inline Core::Event<> OnCutsceneReady;
    /// Shared by the dialogue viewers: the phrase panel offers its next page.
    static inline bool IsSkipAvailable = false;

    Core::Event<Timeline> OnCutsceneStart;
    /// The current timeline ended, was skipped or aborted (with the one that was current).
    Core::Event<Timeline> OnCutsceneEnded;

    /// Drives `director` (owned: its node goes on Dispose); a missing one is logged.
    explicit CutscenesController(Core::Ref<Stage::TimelineDirector> director);
    ~CutscenesController() override;

    void Activate();
    void Deactivate();
    /// Activates or deactivates the director's node.
    void SetActive(bool active);
    void Dispose();
    /// The name of the timeline on the director; empty when none.
    std::string GetName() const;
    bool IsActive() const { return _isActive; }

    /// The quest path: binds, hands over the camera, shows the cutscene's characters, plays
    /// (looping with `forceLoop` and no dialogue), shows the dialogue over it and waits for the end.
    void PlayDialogCutscene(const Timeline& timeline, bool forceLoop, const QuestStep* dialogue,
                            bool needScrollMainCamera, Done onDone);
    /// Binds and plays once, then calls back at the end.
    void PlayCutscene(const Timeline& timeline, Done onDone);
    void PlayTestCutSceneDebug(const Timeline& timeline, Done onDone);
    /// Applies the timeline's end state without playing it; with none it calls back at once.
    void SkipCutscene(const Timeline& timeline, Done onDone);
    /// The developer quest jump: evaluates the whole timeline in half-second steps.
    void SkipCutsceneDebug(const Timeline& timeline, Done onDone);
    /// Jumps near the end, shows the end state and ends.
    void AbortCurrentCutscene();
    void AbortCurrentCutsceneBySkipper();
    void RemoveFromSkipper();
    /// End the current timeline logically at once; the director keeps playing.
    void RewindCurrentCutscene();
    void ManualSkip();
    /// A looping timeline plays on to its end: its time machine is muted.
    void BreakLoop();
    /// Breaks the loop, then runs through to the end in steps of a second.
    void FastEndCurrentCutscene(Done onDone);
    void SetCutsceneSpeed(float speed);
    /// Plays at the control record's `cutsceneRewindSpeed`.
    void RewindCutscene();
    void ClearDirector();
    Timeline GetCurrentClipDebug() const { return _currentCutscene; }
    /// Re-binds the current timeline; with `force` its bindings are dropped first.
    void RepairBindings(bool force, Done onDone);
    void RepairBindings(const Timeline& timeline, Done onDone);
    /// Puts the cutscene camera where `timeline` starts, unless the main camera is shown.
    void PrepareCutsceneCamera(const Timeline& timeline, Done onDone);

    /// Binds the timeline's "CutSceneCamera" outputs to `cameraObject` on `director`, mutes the
    /// other tracks and puts the timeline on the director.
    static void RepairCamera(Core::Ref<Stage::Node> cameraObject, const Timeline& timeline,
                             Stage::TimelineDirector& director);
    static void ClearBindings(Stage::TimelineDirector& director, const Timeline& timeline);
    static void SetMutedFlag(const Timeline& timeline, bool muted);
    static Core::Ref<TimelineInfoTrack> FindInfoTrack(const Timeline& timeline);
    static Core::Ref<TimeMachineTrack> FindTimeMachineTrack(const Timeline& timeline);
    /// Resolves a binding path in the live scene; throws for a character child that is missing.
    static Core::Ref<Stage::Node> FindBindingObject(const std::string& path, bool verbose);
    /// Splits a path into bundle name and asset (exposed for the content checks).
    static BindingInfo ConstructBindingInfo(const std::vector<std::string>& parts, Core::Ref<Stage::Node> parent);

    Core::Ref<Stage::TimelineDirector> Director() const { return _director; }
    bool IsPlaying() const { return static_cast<bool>(_currentCutscene); }
    bool IsLooping() const { return _isLoop; }

    void Update() override;

private:
    void PutOnDirector(const Timeline& timeline);
    void CreateShowDialogueProcessHelper(Core::SerialProcess& process, const Timeline& timeline,
                                         const QuestStep& dialogue);
    void ProcessPlayingCutscene(const Timeline& timeline, bool loop);
    void DispatchCutsceneEnd();
    void ProcessCutsceneEnded();
    // The routines watch the player through `self`: it may be let go of while they wait, and
    // a routine whose player is gone ends at its next step.
    static Core::Routine ProcessSkipCutscene(Core::Ref<CutscenesController> self);
    static Core::Routine WaitForCutsceneEnd(Core::Ref<CutscenesController> self);
    static Core::Routine FastEnd(Core::Ref<CutscenesController> self, Done onDone);
    void ValidateCutsceneCam();
    void ScrollMainToCutsceneCamera(Done onDone);
    void DisableSceneCamera();
    void ShowHideNpcs(const Timeline& timeline);
    void InfoTrackTest(const Timeline& timeline);
    void SkipFlagTest(const Timeline& timeline);
    void RestoreBindingFromBundle(const RepairBindingData& data, Done onDone);
    void RestoreBindingsFromScene(const Timeline& timeline);
    void LoadBindingObject(const std::string& path, Core::Callback<void(Core::Ref<Stage::Node>)> onLoaded);
    static Core::Routine PrepareCamera(Core::Ref<CutscenesController> self, Timeline timeline, Done onDone);
    Core::Ref<TimelineInfoTrack> InfoTrack(const Timeline& timeline);

    Timeline _currentCutscene;
    Core::Ref<Stage::TimelineDirector> _director;
    Core::Ref<Stage::TimelineDirector> _testDirector;
    Core::Ref<TimelineInfoTrack> _infoTrack;
    bool _isActive = false;
    bool _isLoop = false;
    float _cutsceneRewindSpeed = 1;
    double _duration = 0;
};

}  // namespace Quorlin::Game
