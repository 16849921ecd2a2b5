#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class BaseWindow;

/// Runs `action` once, the next time the window has closed. Windows are reused, so a plain
/// subscription would run again at every later close.
void RunOnceWhenClosed(const Core::Ref<BaseWindow>& window, Core::Callback<void()> action);

}  // namespace Quorlin::Game
