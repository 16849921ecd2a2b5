#pragma once

#include <string>

#include "base/Event.h"
#include "base/Ref.h"
#include "location/screen/states/BaseLocationState.h"

namespace Quorlin::Game {

class BaseButton;
class SceneDecorController;

/// The decorating view: the HUD of the edit mode, no characters, no decor held; the
/// selection-end button returns to idle.
class EditDecorState : public BaseLocationState {
public:
    static constexpr const char* TYPE = "EditDecor";
    EditDecorState();

    Core::Event<std::string> OnSelectDone;
    Core::Event<> OnSelectAborted;

protected:
    void PerformEnter() override;
    void PerformExit() override;

private:
    void OnSelectionEndClick(Core::Ref<BaseButton> button);

    Core::Ref<SceneDecorController> _sceneDecorController;
};

}  // namespace Quorlin::Game
