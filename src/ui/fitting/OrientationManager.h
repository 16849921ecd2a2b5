#pragma once

#include "base/Event.h"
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
};

}  // namespace Quorlin::Game
