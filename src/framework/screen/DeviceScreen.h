#pragma once

#include <functional>

#include "base/Enum.h"

namespace Quorlin::Core {

/// How the screen is turned; AutoRotation is only ever requested, never reported.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The screen's orientation as the device reports it, and the one the game asks for. Desktop
/// windows do not turn: they report portrait when taller than wide, else landscape, and keep
/// the request only as a record. A phone's platform layer (or a test) puts its own reader in.
class DeviceScreen {
public:
    static ScreenOrientation ReportedOrientation();
    static void RequestOrientation(ScreenOrientation orientation);
    /// What was last requested; AutoRotation until anything is.
    static ScreenOrientation RequestedOrientation();

    /// Replaces the reader of the reported orientation; empty restores the window's.
    static void SetOrientationReader(std::function<ScreenOrientation()> reader);
    /// Back to the window's reader and no request (tests).
    static void Reset();
};

}  // namespace Quorlin::Core

ENUM_NAMES(Quorlin::Core::ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);
