#pragma once

#include <glm/vec2.hpp>

#include "base/Event.h"
#include "stage/canvas/Rect.h"

namespace Quorlin::Stage {

/// The window's size and safe area in pixels, as the host reports them. The safe area is the
/// part clear of notches and rounded corners, measured from the bottom-left corner, y up.
class ScreenMetrics {
public:
    static glm::vec2 Size();
    static Rect SafeArea();
    static bool IsLandscape() { return Size().x >= Size().y; }

    /// Called by the host when the window opens or changes; the safe area resets to the whole
    /// window unless given.
    static void SetSize(glm::vec2 pixels);
    static void SetSafeArea(Rect pixels);
    /// The same from insets in pixels (left, top, right, bottom), as platforms report them.
    static void SetSafeInsets(float left, float top, float right, float bottom);

    /// Raised after the size or the safe area changed.
    static Core::Event<>& Changed();
};

}  // namespace Quorlin::Stage
