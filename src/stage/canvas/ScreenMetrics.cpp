/*
 * Keeps one process-wide size and safe area, and raises Changed only when a setter really alters
 * them.
 */
#include "stage/canvas/ScreenMetrics.h"

namespace Quorlin::Stage {

namespace {

struct Metrics {
    glm::vec2 size{1080.0f, 1920.0f};
    Rect safe{0, 0, 1080.0f, 1920.0f};
};

Metrics& MetricsState() {
    static Metrics metrics;
    return metrics;
}

}  // namespace

glm::vec2 ScreenMetrics::Size() { return MetricsState().size; }

Rect ScreenMetrics::SafeArea() { return MetricsState().safe; }

void ScreenMetrics::SetSize(glm::vec2 pixels) {
    auto& state = MetricsState();
    // Both must match to skip: the same size sent again after insets were set still resets the
    // safe area and raises Changed.
    if (state.size == pixels && state.safe == Rect{0, 0, pixels.x, pixels.y}) return;
    state.size = pixels;
    state.safe = {0, 0, pixels.x, pixels.y};
    Changed().Raise();
}

void ScreenMetrics::SetSafeArea(Rect pixels) {
    auto& state = MetricsState();
    if (state.safe == pixels) return;
    state.safe = pixels;
    Changed().Raise();
}

void ScreenMetrics::SetSafeInsets(float left, float top, float right, float bottom) {
    const glm::vec2 size = Size();
    // In a 1080 by 1920 window, top 100 and bottom 50 give {0, 50, 1080, 1770}.
    SetSafeArea({left, bottom, size.x - left - right, size.y - top - bottom});
}

Core::Event<>& ScreenMetrics::Changed() {
    static Core::Event<> changed;
    return changed;
}

}  // namespace Quorlin::Stage
