#include "framework/platform/AndroidUtils.h"

namespace Quorlin::Core {

Shared<Device::JavaObject> AndroidUtils::GetEngineActivity() {
    auto activity = Device::JavaBridge::EngineActivity();
    if (!activity) throw Device::JavaException("java.lang.NullPointerException: currentActivity is null");
    return activity;
}

}  // namespace Quorlin::Core
