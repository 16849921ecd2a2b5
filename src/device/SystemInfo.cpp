#include "device/SystemInfo.h"

#include <fstream>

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
    std::getline(file, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
    return model.empty() ? "PC" : model;
}

}  // namespace Quorlin::Device
