/*
 * Runs the life cycle that tutorial targets share and builds the controller for a target type.
 * Arrow display and action tracking each keep a flag, and the derived class's Perform methods run
 * only when that flag changes. Dispose and Abort go through the same guarded calls, so repeating
 * them does nothing more here. The factory asks an installed maker first and falls back to its own
 * table.
 */
#include "tutorial/objects/TutorialObjectController.h"

#include <stdexcept>
#include <utility>

#include "base/Enum.h"
#include "base/text/Format.h"
#include "tutorial/TutorialController.h"
#include "tutorial/objects/PanelButtonObjectControllers.h"
#include "tutorial/objects/QuestItemOfQuestWindowController.h"
#include "tutorial/objects/SkinsPanelOfAnySceneController.h"
#include "tutorial/objects/SpecialTileGroupInLevel1Controller.h"

namespace Quorlin::Game {

void TutorialObjectController::Load(TutorialObject obj, const std::string& params) {
    // Stored before PerformLoad, because Log prints this type and loading may already report the
    // target as unavailable.
    _obj = obj;
    // The result overwrites the flag, so a target that becomes ready while PerformLoad is still
    // running has to return true as well.
    IsReadyForInteraction = PerformLoad(params);
}

void TutorialObjectController::DispatchReadyForInteraction() {
    // Set before the event, so a handler that reads the flag already sees the new state.
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void TutorialObjectController::DispatchUnavailable(const std::string& reason) {
    Log(reason);
    IsUnavailable = true;
    UnavailableEvent.Raise();
}

void TutorialObjectController::ShowArrow(Core::Callback<void()> onDone) {
    if (_arrowIsActive) {
        // Also taken while the first fade-in is still running: the second caller does not wait for
        // it.
        onDone();
        return;
    }
    _arrowIsActive = true;
    PerformShowArrow(std::move(onDone));
}

void TutorialObjectController::TryHideArrow() {
    if (!_arrowIsActive) return;
    // Cleared before the virtual call, so a nested or later call finds nothing to hide.
    _arrowIsActive = false;
    PerformHideArrow();
}

void TutorialObjectController::Dispose() { TryHideArrow(); }

void TutorialObjectController::Abort() { TryHideArrow(); }

void TutorialObjectController::Log(const std::string& message) const {
    Tutorial::TutorialController::Log("[Object:" + std::string(Core::EnumName(_obj)) + "] " + message);
}

void TutorialActionObjectController::StartActionTracking() {
    if (_actionTrackingInProgress) return;
    _actionTrackingInProgress = true;
    PerformStartActionTracking();
}

void TutorialActionObjectController::TryStopActionTracking() {
    if (!_actionTrackingInProgress) return;
    _actionTrackingInProgress = false;
    PerformStopActionTracking();
}

void TutorialActionObjectController::Dispose() {
    // Tracking stops before the arrows go, and both happen before the derived part of the object
    // is destroyed, while its virtual methods can still be called.
    TryStopActionTracking();
    TutorialObjectController::Dispose();
}

void TutorialActionObjectController::Abort() {
    TryStopActionTracking();
    TutorialObjectController::Abort();
}

TutorialObjectControllerFactory::Maker& TutorialObjectControllerFactory::Current() {
    // Starts empty, which tests as false and leaves CreateController to its table.
    static Maker maker;
    return maker;
}

// The exchange installs the new maker and keeps the old one in a single step. Nested overrides
// must end in reverse order, or an older maker would be put back over a newer one.
TutorialObjectControllerFactory::Override::Override(Maker maker)
    : _previous(std::exchange(Current(), std::move(maker))) {}

TutorialObjectControllerFactory::Override::~Override() { Current() = std::move(_previous); }

Core::Shared<TutorialObjectController> TutorialObjectControllerFactory::CreateController(TutorialObject obj) {
    // An installed maker answers for every type, None included, so the throw below is not reached.
    if (const auto& maker = Current()) return maker(obj);
    switch (obj) {
        case TutorialObject::QuestsButtonOfMainScene:
            return Core::MakeShared<QuestsButtonOfMainSceneController>();
        case TutorialObject::QuestItemOfQuestsWindow:
            return Core::MakeShared<QuestItemOfQuestWindowController>();
        case TutorialObject::PlayButtonOfMainScene:
            return Core::MakeShared<PlayButtonOfMainSceneController>();
        case TutorialObject::SpecialTileGroupInLevel1:
            return Core::MakeShared<SpecialTileGroupInLevel1Controller>();
        case TutorialObject::SkinsPanelOfAnyScene:
            return Core::MakeShared<SkinsPanelOfAnySceneController>();
        case TutorialObject::HomeButtonOfMainScene:
            return Core::MakeShared<MenuButtonOfMainSceneController>(MainScreenType::Location);
        case TutorialObject::WardrobeButtonOfMainScene:
            return Core::MakeShared<MenuButtonOfMainSceneController>(MainScreenType::Wardrobe);
        case TutorialObject::MakeupButtonOfMainScene:
            return Core::MakeShared<MenuButtonOfMainSceneController>(MainScreenType::Makeup);
        case TutorialObject::SelectionButtonOfMainScene:
            return Core::MakeShared<SelectionButtonOfMainSceneController>();
        default:
            break;
    }
    const auto name = Core::EnumName(obj);
    // A value without a name is printed as its number: an unnamed 99 gives "unknown tutorial
    // object: 99".
    throw std::runtime_error("unknown tutorial object: " +
                             (name.empty() ? std::to_string(static_cast<int>(obj)) : std::string(name)));
}

}  // namespace Quorlin::Game
