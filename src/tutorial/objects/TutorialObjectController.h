#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "library/records/tutorial/TutorialKinds.h"
#include "tutorial/tools/TutorialHiderHole.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

/// What a tutorial step points at: it says when the target can be used, shows the target's
/// arrows and gives the holes of the dimming over it. One lives for the length of one step.
class TutorialObjectController : public Core::Object {
public:
    Core::Event<> ReadyForInteractionEvent;
    bool IsReadyForInteraction = false;
    /// Raised when the target's panel, window row or level view is not there to point at: the
    /// step cannot go on and is ended.
    Core::Event<> UnavailableEvent;
    bool IsUnavailable = false;

    void Load(TutorialObject obj, const std::string& params);
    void DispatchReadyForInteraction();
    /// Calls back at once when the arrows are up already.
    void ShowArrow(Core::Callback<void()> onDone);
    void TryHideArrow();
    virtual std::vector<TutorialHiderHole> EnumerateHolesForHider() = 0;
    /// May run more than once: a step cut short after its time-out aborts its target twice.
    virtual void Dispose();
    virtual void Abort();

    TutorialObject Obj() const { return _obj; }
    bool ArrowIsActive() const { return _arrowIsActive; }

protected:
    /// True when the target is usable at once.
    virtual bool PerformLoad(const std::string& params) = 0;
    virtual void PerformShowArrow(Core::Callback<void()> onDone) = 0;
    virtual void PerformHideArrow() = 0;
    /// "[Object:<type>] <message>" into the tutorial's log.
    void Log(const std::string& message) const;
    /// Logs why and marks the target unavailable, then raises UnavailableEvent.
    void DispatchUnavailable(const std::string& reason);

private:
    bool _arrowIsActive = false;
    TutorialObject _obj = TutorialObject::None;
};

/// A target whose own action (a press, a match) a step in action mode waits for.
class TutorialActionObjectController : public TutorialObjectController {
public:
    Core::Event<> ActionDoneEvent;

    void StartActionTracking();
    void TryStopActionTracking();
    void Dispose() override;
    void Abort() override;

    /// The interface objects that stay usable while the rest of the input is locked.
    virtual std::vector<Core::Ref<Stage::Node>> EnumerateNeededGuiObjectsForAction() = 0;
    /// Whether the action needs taps outside the interface (the board of a level).
    virtual bool NeedsNonGuiAreaForAction() const = 0;
    bool ActionTrackingInProgress() const { return _actionTrackingInProgress; }

protected:
    virtual void PerformStartActionTracking() = 0;
    virtual void PerformStopActionTracking() = 0;
    void DispatchActionDone() { ActionDoneEvent.Raise(); }

private:
    bool _actionTrackingInProgress = false;
};

/// Makes the controller of a target type.
class TutorialObjectControllerFactory {
public:
    using Maker = std::function<Core::Shared<TutorialObjectController>(TutorialObject)>;

    /// Throws "unknown tutorial object: <type>" for None and any type outside the table.
    static Core::Shared<TutorialObjectController> CreateController(TutorialObject obj);

    /// Makes every target through `maker` for its lifetime (tests), then restores the one before.
    class Override {
    public:
        explicit Override(Maker maker);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Maker _previous;
    };

private:
    static Maker& Current();
};

}  // namespace Quorlin::Game
