#pragma once

#include "ui/windows/Window.h"

namespace Quorlin::Game {

/// An invisible window that blocks the screen while a rewarded advert runs over a level.
class EmptyWindow : public Window {
    STAGE_COMPONENT(EmptyWindow)

public:
    void Load();
    /// Closes as soon as the window is open, then runs `done`; at once when it is open or gone.
    void CloseAsSoonAsPossible(Core::Callback<void()> done);

private:
    void HandleOnOpened(Core::Ref<BaseWindow> window);

    Core::Callback<void()> _onOpenedHandler1;
    Core::Callback<void()> _onOpenedHandler2;
};

}  // namespace Quorlin::Game
