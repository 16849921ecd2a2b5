#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quorlin::Device {

/// One parameter of an event handed to an outside analytics service, with its value's type kept.
struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, std::uint64_t, double, std::string>;
    std::string key;
    Value value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace Quorlin::Device
