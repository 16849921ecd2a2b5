#pragma once

#include "device/JavaBridge.h"
#include "framework/platform/deviceinfo/OSInfo.h"

namespace Quorlin::Core {

/// The device's answers on Android: partly the engine's own, partly the device-info plug-in's.
/// Every read calls through the bridge anew; failures of the bridge reach the reader.
class AndroidOSInfo : public OSInfo {
public:
    static constexpr const char* JavaClassName = "qzplugins.com.deviceinfo.DeviceInfoDelegate";

    AndroidOSInfo();

    std::int32_t SdkVersion() override;
    float SystemVolume() override;
    std::string VersionCode() override;
    std::string Name() override { return "AndroidOS"; }
    std::string ExternalPlatformName() override { return "and"; }
    std::string Version() override;
    std::string BundleVersion() override;
    std::string SystemVersion() override { return {}; }
    std::string SystemLanguage() override;
    std::string DeviceModel() override;
    std::string Resolution() override;
    std::string EngineVersion() override;
    std::string GameVersion() override;

private:
    Device::JavaClass _javaClass;
};

/// The memory in use, from the device-info plug-in.
class AndroidHardwareInfo : public HardwareInfo {
public:
    AndroidHardwareInfo();
    std::string UsedRamMemory() override;

private:
    Device::JavaClass _javaClass;
};

}  // namespace Quorlin::Core
