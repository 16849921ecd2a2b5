#include "framework/platform/deviceinfo/OperatingSystem.h"

#include "base/Log.h"
#include "framework/platform/AndroidUtils.h"
#include "framework/platform/deviceinfo/AndroidOSInfo.h"

namespace Quorlin::Core {

std::unique_ptr<OSInfo> OSInfoFactory::Create() { return std::make_unique<AndroidOSInfo>(); }
std::unique_ptr<HardwareInfo> HardwareInfoFactory::Create() { return std::make_unique<AndroidHardwareInfo>(); }

OSInfo& OperatingSystem::Info() {
    static std::unique_ptr<OSInfo> s_info = OSInfoFactory::Create();
    return *s_info;
}

std::int32_t OperatingSystem::SdkVersion() { return Info().SdkVersion(); }
float OperatingSystem::SystemVolume() { return Info().SystemVolume(); }
std::string OperatingSystem::VersionCode() { return Info().VersionCode(); }
std::string OperatingSystem::Name() { return Info().Name(); }
std::string OperatingSystem::ExternalPlatformName() { return Info().ExternalPlatformName(); }
std::string OperatingSystem::Version() { return Info().Version(); }
std::string OperatingSystem::BundleVersion() { return Info().BundleVersion(); }
std::string OperatingSystem::SystemVersion() { return Info().SystemVersion(); }
std::string OperatingSystem::SystemLanguage() { return Info().SystemLanguage(); }
std::string OperatingSystem::DeviceModel() { return Info().DeviceModel(); }
std::string OperatingSystem::Resolution() { return Info().Resolution(); }
std::string OperatingSystem::EngineVersion() { return Info().EngineVersion(); }
std::string OperatingSystem::GameVersion() { return Info().GameVersion(); }

bool OperatingSystem::Android::IsAppInstalled(std::string_view packageName) {
    auto packageManager = AndroidUtils::GetEngineActivity()->Call("getPackageManager").AsObject();
    auto packages = packageManager->Call("getInstalledPackages", std::int32_t{0}).AsObject();
    auto count = packages->Call("size").AsInt();
    for (std::int32_t i = 0; i < count; ++i) {
        auto info = packages->Call("get", i).AsObject();
        if (info->Get("packageName").AsString() == packageName) return true;
    }
    return false;
}

std::string OperatingSystem::Android::RequestAdvertisingIdentifier() {
    try {
        Device::JavaClass client("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        auto info = client.CallStatic("getAdvertisingIdInfo", AndroidUtils::GetEngineActivity()).AsObject();
        return info->Call("getId").AsString();
    } catch (const std::exception& error) {
        Log::Warning("RequestAdvertisingIdentifier NotAvailable, description={}", error.what());
        return {};
    }
}

std::string Hardware::UsedRamMemory() {
    static std::unique_ptr<HardwareInfo> s_info = HardwareInfoFactory::Create();
    return s_info->UsedRamMemory();
}

}  // namespace Quorlin::Core
