#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Device {

/// What the engine knows about the machine by itself.
class SystemInfo {
public:
    /// The engine's version.
    static constexpr const char* EngineVersion = "1.0";

    /// The operating system, "Linux 6.1.0-18-amd64 (x86_64)".
    static std::string OperatingSystem();
    /// The machine's model as its firmware names it, or "PC".
    static std::string DeviceModel();
    /// Bytes the process's heap has handed out and not taken back.
    static std::uint64_t HeapUsedBytes();
};

}  // namespace Quorlin::Device
