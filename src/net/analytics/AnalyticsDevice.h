#pragma once

#include <cstdint>
#include <string>

namespace Quorlin::Game {

/// What the common event record reads of the machine beyond the operating-system facade. Names
/// follow the engine's own enumeration names where it has one.
namespace AnalyticsDevice {

std::string DeviceName();
/// "Handheld", "Console" or "Desktop".
std::string DeviceType();
/// "Android", "IOS", "Windows", "Linux", "MacOSX" or "Other".
std::string OperatingSystemFamily();
std::uint32_t SystemMemoryMegabytes();
/// The memory the process holds, in bytes, capped at the largest 32-bit value.
std::uint32_t UsedMemoryBytes();
/// The graphics interface in use: "OpenGLCore" while a display is open, else "Null".
std::string GraphicsDeviceType();
std::string ProcessorType();
std::int32_t ProcessorCount();

}  // namespace AnalyticsDevice
}  // namespace Quorlin::Game
