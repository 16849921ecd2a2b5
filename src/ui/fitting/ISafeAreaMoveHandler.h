#pragma once

#include "stage/canvas/SafeArea.h"

namespace Quorlin::Game {

/// What receives a safe-area offset in place of the element moving itself (panels, top bars).
/// The stage's safe area (stage/canvas/SafeArea.h) is the component the UI uses: it moves or
/// fills by the insets the host reports and follows every change.
using ISafeAreaMoveHandler = Stage::SafeAreaMoveHandler;
using SafeArea = Stage::SafeArea;

}  // namespace Quorlin::Game
