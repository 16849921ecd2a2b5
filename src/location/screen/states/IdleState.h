#pragma once

#include "base/Ref.h"
#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

class BaseButton;
class SceneDecor;

/// The player looks around, holds a decor to restyle it, or opens the decorating view.
class IdleState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "Idle";
    IdleState() : BaseLocationState(TYPE) {}

    void SetEnteringScreen(bool enteringScreen) { _enteringScreen = enteringScreen; }
    bool EnteringScreen() const { return _enteringScreen; }

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void OnDecorSwitch(Core::Ref<SceneDecor> decor);
    void OnSelectionPanelClick(Core::Ref<BaseButton> button);

    bool _enteringScreen = false;
    bool _listening = false;
};

}  // namespace Quorlin::Game
