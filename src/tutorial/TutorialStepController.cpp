/*
 * Runs one tutorial step: Load creates the step's target and notes an open confirmation window,
 * and the step counts as ready once neither holds it back. The target's events are passed on as
 * this class's own, so the owner listens here and asks the step for holes, needed nodes and the
 * arrow. Finishing comes either from the target's action or from a polled tap, as the record's
 * action mode and the target decide. Tracking has to stop before the target and the record are
 * released, which Dispose sees to.
 */
#include "tutorial/TutorialStepController.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/level/TypeName.h"
#include "tutorial/TutorialController.h"
#include "tutorial/objects/TutorialObjectController.h"
#include "ui/windows/dialogs/ConfirmWindow.h"

namespace Quorlin::Game {

namespace {

/// The class name of a target without its namespaces, as a designer reads it in the record.
std::string ClassName(const TutorialObjectController& target) {
    // A name such as "Quorlin::Game::MenuButtonOfMainSceneController" gives
    // "MenuButtonOfMainSceneController": the last "::" is found and its two characters are
    // skipped.
    const auto name = Engines::DemangledTypeName(typeid(target));
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

TutorialStepController::~TutorialStepController() = default;

void TutorialStepController::Load(Core::Shared<TutorialStepLibItem> step) {
    _step = std::move(step);
    if (_step->object.Type() != TutorialObject::None) {
        _objectController = TutorialObjectControllerFactory::CreateController(_step->object.Type());
        if (_step->actionMode) {
            auto* action = dynamic_cast<TutorialActionObjectController*>(_objectController.Get());
            if (!action)
                throw std::runtime_error(ClassName(*_objectController) +
                                         " is not inherits TutorialActionObjectController!");
            _actionObjectController = Core::Ref<TutorialActionObjectController>(action);
        }
        // Hooked up before the target loads, because loading can already find that there is
        // nothing to point at; readiness reached during loading needs no event, as the flag is
        // tested right after.
        _objectController->UnavailableEvent.Add(this, &TutorialStepController::OnTargetUnavailable);
        _objectController->Load(_step->object.Type(), _step->object.params);
        if (!_objectController->IsReadyForInteraction)
            _objectController->ReadyForInteractionEvent.Add(this, &TutorialStepController::OnTargetReady);
    }
    // Only a window open at this moment is noted; one that opens later does not hold the step
    // back.
    if (auto confirm = ConfirmWindow::CurrentInstance()) {
        _confirmWindow = confirm;
        confirm->OnClosing.Add(this, &TutorialStepController::OnConfirmWindowClosing);
    }
}

bool TutorialStepController::IsReadyForInteraction() const {
    if (_confirmWindow) return false;
    return !_objectController || _objectController->IsReadyForInteraction;
}

bool TutorialStepController::IsTargetUnavailable() const {
    return _objectController && _objectController->IsUnavailable;
}

bool TutorialStepController::NeedsNonGuiAreaInteraction() const {
    return _actionObjectController && _actionObjectController->NeedsNonGuiAreaForAction();
}

void TutorialStepController::OnTargetReady() {
    if (_objectController)
        _objectController->ReadyForInteractionEvent.Remove(this, &TutorialStepController::OnTargetReady);
    // Ready needs both conditions: a target that gets ready under an open confirmation window
    // raises nothing here, and the window's closing then raises the event.
    RetestReadiness();
}

void TutorialStepController::OnTargetUnavailable() { TargetUnavailableEvent.Raise(); }

void TutorialStepController::OnConfirmWindowClosing(Core::Ref<BaseWindow>) {
    // The window is dropped first, since readiness stays false for as long as it is held.
    ForgetConfirmWindow();
    RetestReadiness();
}

void TutorialStepController::RetestReadiness() {
    if (IsReadyForInteraction()) ReadyForInteractionEvent.Raise();
}

void TutorialStepController::ForgetConfirmWindow() {
    if (_confirmWindow) _confirmWindow->OnClosing.Remove(this, &TutorialStepController::OnConfirmWindowClosing);
    _confirmWindow.Reset();
}

std::vector<TutorialHiderHole> TutorialStepController::EnumerateHolesForHider() const {
    return _objectController ? _objectController->EnumerateHolesForHider() : std::vector<TutorialHiderHole>{};
}

std::vector<Core::Ref<Stage::Node>> TutorialStepController::EnumerateNeededGuiObjectsForAction() const {
    return _actionObjectController ? _actionObjectController->EnumerateNeededGuiObjectsForAction()
                                   : std::vector<Core::Ref<Stage::Node>>{};
}

void TutorialStepController::ShowGfx(Core::Callback<void()> onDone) {
    // Without a target onDone runs before ShowGfx returns.
    if (_objectController)
        _objectController->ShowArrow(std::move(onDone));
    else
        onDone();
}

void TutorialStepController::TryHideGfx() {
    if (_objectController) _objectController->TryHideArrow();
}

void TutorialStepController::StartFinalizeActionTracking() {
    // A second start would subscribe or register twice.
    if (_finalizeActionTrackingInProgress) return;
    _finalizeActionTrackingInProgress = true;
    if (_step->actionMode && _actionObjectController) {
        _actionObjectController->ActionDoneEvent.Add(this, &TutorialStepController::OnTargetActionDone);
        _actionObjectController->StartActionTracking();
        return;
    }
    _tap.Arm();
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void TutorialStepController::TryStopFinalizeActionTracking() {
    if (!_finalizeActionTrackingInProgress) return;
    _finalizeActionTrackingInProgress = false;
    // Takes the same branch as the start did, which works only while the step and the target are
    // still held.
    if (_step && _step->actionMode && _actionObjectController) {
        _actionObjectController->ActionDoneEvent.Remove(this, &TutorialStepController::OnTargetActionDone);
        _actionObjectController->TryStopActionTracking();
        return;
    }
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void TutorialStepController::OnTargetActionDone() { FinalizeActionDoneEvent.Raise(); }

void TutorialStepController::Update() {
    // An update that still arrives after tracking has stopped must not finish the step.
    if (!_finalizeActionTrackingInProgress) return;
    if (_tap.Poll()) FinalizeActionDoneEvent.Raise();
}

// Stops the step but keeps its record and target, so Dispose is still to follow.
void TutorialStepController::Abort() {
    TryStopFinalizeActionTracking();
    if (_objectController) {
        _objectController->TryHideArrow();
        _objectController->ReadyForInteractionEvent.Remove(this, &TutorialStepController::OnTargetReady);
        _objectController->Abort();
    }
    ForgetConfirmWindow();
}

void TutorialStepController::Dispose(bool fromOrientation) {
    TryStopFinalizeActionTracking();
    if (_objectController) {
        _objectController->TryHideArrow();
        _objectController->ReadyForInteractionEvent.Remove(this, &TutorialStepController::OnTargetReady);
        _objectController->UnavailableEvent.Remove(this, &TutorialStepController::OnTargetUnavailable);
        auto runner = Tutorial::TutorialController::Instance();
        // Only a step that ran out of time aborts its target here, and not when fromOrientation is
        // set; this comes before the target's Dispose.
        if (runner && runner->PlayingStepIsOutOfTime() && !fromOrientation) _objectController->Abort();
        _objectController->Dispose();
    }
    ReleaseTarget();
    ForgetConfirmWindow();
    // Cleared last, as stopping the tracking reads the record's action mode.
    _step.Reset();
}

void TutorialStepController::ReleaseTarget() {
    _objectController.Reset();
    _actionObjectController.Reset();
}

}  // namespace Quorlin::Game
