#pragma once

#include "base/Ref.h"
#include "device/JavaBridge.h"

namespace Quorlin::Core {

/// The engine's player class and its current activity, as the Android modules reach them.
class AndroidUtils {
public:
    /// A handle of the engine's Android player class.
    static Device::JavaClass GetEnginePlayer() { return Device::JavaBridge::EnginePlayer(); }
    /// Its static field "currentActivity", read anew at each call; throws when it is null.
    static Shared<Device::JavaObject> GetEngineActivity();
};

}  // namespace Quorlin::Core
