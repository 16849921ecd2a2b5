#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Core {

/// What the game asks about the device, the system and its own version. This neutral base knows
/// nothing: 0 and "n/a".
class OSInfo {
public:
    static constexpr const char* NotAvailable = "n/a";

    virtual ~OSInfo() = default;
    virtual std::int32_t SdkVersion() { return 0; }
    virtual float SystemVolume() { return 0; }
    virtual std::string VersionCode() { return NotAvailable; }
    virtual std::string Name() { return NotAvailable; }
    virtual std::string ExternalPlatformName() { return NotAvailable; }
    virtual std::string Version() { return NotAvailable; }
    virtual std::string BundleVersion() { return NotAvailable; }
    virtual std::string SystemVersion() { return NotAvailable; }
    virtual std::string SystemLanguage() { return NotAvailable; }
    virtual std::string DeviceModel() { return NotAvailable; }
    virtual std::string Resolution() { return NotAvailable; }
    virtual std::string EngineVersion() { return NotAvailable; }
    virtual std::string GameVersion() { return NotAvailable; }
};

/// The memory the game uses; this neutral base knows nothing.
class HardwareInfo {
public:
    virtual ~HardwareInfo() = default;
    virtual std::string UsedRamMemory() { return OSInfo::NotAvailable; }
};

}  // namespace Quorlin::Core
