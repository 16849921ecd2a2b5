/*
 * Keeps one program-wide state with the requested orientation and an optional reader. The reported
 * orientation comes from the reader if one is set, otherwise from the screen size; a request does
 * not change it here.
 */
#include "framework/screen/DeviceScreen.h"

#include <utility>

#include "stage/canvas/ScreenMetrics.h"

namespace Quorlin::Core {
namespace {

struct State {
    std::function<ScreenOrientation()> reader;
    ScreenOrientation requested = ScreenOrientation::AutoRotation;
};

// A function-local static is built on first use, so it is ready even during static initialisation
// elsewhere.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

ScreenOrientation DeviceScreen::ReportedOrientation() {
    if (auto& reader = GetState().reader) return reader();
    const auto size = Stage::ScreenMetrics::Size();
    // A square screen, say 800 by 800, counts as portrait.
    return size.x <= size.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void DeviceScreen::RequestOrientation(ScreenOrientation orientation) { GetState().requested = orientation; }

ScreenOrientation DeviceScreen::RequestedOrientation() { return GetState().requested; }

void DeviceScreen::SetOrientationReader(std::function<ScreenOrientation()> reader) {
    GetState().reader = std::move(reader);
}

void DeviceScreen::Reset() { GetState() = State{}; }

}  // namespace Quorlin::Core
