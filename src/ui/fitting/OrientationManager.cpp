/*
 * Polls the reported device orientation in a routine and raises an event when it differs from the
 * last value. That value and the event are static, so they are shared by all users and need no
 * instance.
 */
#include "ui/fitting/OrientationManager.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(OrientationManager);

namespace {
Core::ScreenOrientation& Stored() {
    static Core::ScreenOrientation orientation = Core::ScreenOrientation::Portrait;
    return orientation;
}
}  // namespace

Core::ScreenOrientation OrientationManager::Orientation() { return Stored(); }

Core::Event<Core::ScreenOrientation>& OrientationManager::OnOrientationChangedEvent() {
    static Core::Event<Core::ScreenOrientation> changed;
    return changed;
}

void OrientationManager::OnCreated() {
    // Taken before the routine starts, so the starting orientation raises no event.
    Stored() = Core::DeviceScreen::ReportedOrientation();
    StartRoutine(Watch());
}

Stage::Routine OrientationManager::Watch() {
    while (true) {
        co_await _waitForSeconds;
        const auto current = Core::DeviceScreen::ReportedOrientation();
        if (current == Stored()) continue;
        // Stored before the event, so a listener that calls Orientation() reads the new value.
        Stored() = current;
        OnOrientationChangedEvent().Raise(current);
    }
}

}  // namespace Quorlin::Game
