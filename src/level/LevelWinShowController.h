#pragma once

#include "base/Ref.h"
#include "level/AfterLevelShowController.h"

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Game {

/// A won level: the life comes back, the battle passes count the win, then the level HUD and bar
/// hide, the money box shows when its offer is ready, and the win overlay records the win and
/// credits the reward. A debug level leaves the player untouched.
class LevelWinShowController : public AfterLevelShowController {
public:
    void BeginShow(bool manual, Done onDone) override;

private:
    void HideGuiAndBar();
    void TryShowMoneyBox(Core::Callback<void()> done);
    void TryShowWinOverlay(Core::Callback<void()> done);
    void FinishShow();

    int _currentLevelId = 0;
    bool _retryMode = false;
    bool _debugMode = false;
    Core::Shared<Core::SerialProcess> _process;
};

}  // namespace Quorlin::Game
