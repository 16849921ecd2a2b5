#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlin::Game {

/// What the common event record reads of the machine beyond the operating-system facade. Names
/// follow the engine's own enumeration names where it has one.
namespace AnalyticsDevice {

std::string DeviceName();
/// The engine's name of a language ("English" for "en" or "en_US"), "Unknown" for others.
std::string LanguageName(std::string_view code);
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
