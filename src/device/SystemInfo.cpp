/*
 * Asks the Linux system for its name, the machine's model and the heap in use, with a fixed text
 * when either name is unavailable.
 */
#include "device/SystemInfo.h"

#include <fstream>

#include <malloc.h>
#include <sys/utsname.h>

#include <fmt/format.h>

namespace Quorlin::Device {

std::string SystemInfo::OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return fmt::format("{} {} ({})", names.sysname, names.release, names.machine);
}

std::string SystemInfo::DeviceModel() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    // A missing file leaves the string empty, which ends as "PC".
    std::getline(file, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
    return model.empty() ? "PC" : model;
}

std::uint64_t SystemInfo::HeapUsedBytes() {
    const auto info = ::mallinfo2();
    // Large blocks that malloc maps separately are counted only in the second figure.
    return static_cast<std::uint64_t>(info.uordblks) + static_cast<std::uint64_t>(info.hblkhd);
}

}  // namespace Quorlin::Device
