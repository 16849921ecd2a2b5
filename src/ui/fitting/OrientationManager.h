#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "framework/screen/DeviceScreen.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Watches the screen orientation five times a second and reports each change.
class OrientationManager : public Stage::Component {
    STAGE_COMPONENT(OrientationManager)

public:
    static constexpr float CHECK_PERIOD = 0.2f;

    static Core::ScreenOrientation Orientation();
    static Core::Event<Core::ScreenOrientation>& OnOrientationChangedEvent();

    void OnCreated() override;

private:
    Stage::Routine Watch();

    /// The wait between two looks, made once.
    Core::WaitSeconds _waitForSeconds{CHECK_PERIOD};
};

}  // namespace Quorlin::Game
