/*
 * Reads facts about the machine and the process on demand and keeps no state between calls. The
 * sources are POSIX calls, the Linux /proc files, the display and compile-time platform checks. A
 * value that cannot be read comes back as an empty string, zero or a fallback name instead of an
 * error.
 */
#include "net/analytics/AnalyticsDevice.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <thread>
#include <utility>

#include "stage/render/Display.h"

namespace Quorlin::Game::AnalyticsDevice {

namespace {
constexpr std::uint64_t BytesPerMegabyte = std::uint64_t{1024} * 1024;
constexpr std::size_t HostNameLength = 256;
}  // namespace

std::string DeviceName() {
    char name[HostNameLength] = {};
    // One byte less than the buffer is offered and the buffer starts zeroed, so the text ends in a
    // null even when a long name is cut.
    if (gethostname(name, sizeof(name) - 1) != 0) return {};
    return name;
}

std::string LanguageName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ar", "Arabic"},    {"be", "Belarusian"}, {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},
        {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},    {"nl", "Dutch"},      {"no", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // Cuts at the first separator: "en_US.UTF-8" gives "en". Without one, find_first_of returns
    // npos and substr keeps the whole code. The match is case-sensitive, so "EN" ends as
    // "Unknown".
    auto language = code.substr(0, code.find_first_of("_-."));
    for (const auto& [known, name] : Names)
        if (language == known) return std::string(name);
    return "Unknown";
}

std::string DeviceType() { return "Desktop"; }

std::string OperatingSystemFamily() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "MacOSX";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Other";
#endif
}

std::uint32_t SystemMemoryMegabytes() {
    auto pages = sysconf(_SC_PHYS_PAGES);
    auto pageSize = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which must not reach the unsigned casts below.
    if (pages <= 0 || pageSize <= 0) return 0;
    // 4194304 pages of 4096 bytes give 17179869184 bytes, which needs 64 bits, and then 16384
    // megabytes.
    auto megabytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / BytesPerMegabyte;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(megabytes, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t UsedMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // The first two numbers of statm are the total and resident sizes in pages; only the resident
    // one is used.
    if (!(statm >> size >> resident)) return 0;
    auto pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return 0;
    auto bytes = resident * static_cast<std::uint64_t>(pageSize);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::uint32_t>::max()));
}

std::string GraphicsDeviceType() { return Stage::Display::HasContext() ? "OpenGLCore" : "Null"; }

std::string ProcessorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) break;
        auto value = line.substr(colon + 1);
        // Drops the blanks after the colon; if nothing else follows, npos makes erase clear the
        // whole value.
        value.erase(0, value.find_first_not_of(' '));
        return value;
    }
    return {};
}

std::int32_t ProcessorCount() { return static_cast<std::int32_t>(std::thread::hardware_concurrency()); }

}  // namespace Quorlin::Game::AnalyticsDevice
