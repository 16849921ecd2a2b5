#pragma once

#include "stage/scene/Component.h"

namespace Quorlin::Core {

/// The frame hub's scene component: the engine's frame, pause, focus and quit calls reach the
/// Juggler through it. Only one may live at a time.
class JugglerComponent : public Stage::Component {
    STAGE_COMPONENT(JugglerComponent)

public:
    void OnCreated() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
};

}  // namespace Quorlin::Core
