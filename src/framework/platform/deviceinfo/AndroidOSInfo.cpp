#include "framework/platform/deviceinfo/AndroidOSInfo.h"

#include <fmt/format.h>

#include "device/SystemInfo.h"
#include "framework/platform/AndroidUtils.h"
#include "stage/host/Host.h"

namespace Quorlin::Core {

AndroidOSInfo::AndroidOSInfo() : _javaClass(JavaClassName) {}

std::int32_t AndroidOSInfo::SdkVersion() { return _javaClass.CallStatic("APIVersion").AsInt(); }

float AndroidOSInfo::SystemVolume() {
    return _javaClass.CallStatic("GetSystemVolume", AndroidUtils::GetEngineActivity()).AsFloat();
}

std::string AndroidOSInfo::VersionCode() {
    return std::to_string(_javaClass.CallStatic("GetVersionCode", AndroidUtils::GetEngineActivity()).AsInt());
}

std::string AndroidOSInfo::Version() { return Device::SystemInfo::OperatingSystem(); }

std::string AndroidOSInfo::BundleVersion() {
    return _javaClass.CallStatic("GetBundleVersion", AndroidUtils::GetEngineActivity()).AsString();
}

std::string AndroidOSInfo::SystemLanguage() { return _javaClass.CallStatic("GetSystemLanguage").AsString(); }

std::string AndroidOSInfo::DeviceModel() { return Device::SystemInfo::DeviceModel(); }

std::string AndroidOSInfo::Resolution() {
    glm::ivec2 size{0, 0};
    if (auto* host = Stage::Host::Current()) size = host->Size();
    return fmt::format("{}x{}", size.x, size.y);
}

std::string AndroidOSInfo::EngineVersion() { return Device::SystemInfo::EngineVersion; }

std::string AndroidOSInfo::GameVersion() {
    // Two statements: the operands of + are not evaluated in a fixed order.
    auto name = BundleVersion();
    return name + "." + VersionCode();
}

AndroidHardwareInfo::AndroidHardwareInfo() : _javaClass(AndroidOSInfo::JavaClassName) {}

std::string AndroidHardwareInfo::UsedRamMemory() { return _javaClass.CallStatic("UsedRamMemory").AsString(); }

}  // namespace Quorlin::Core
