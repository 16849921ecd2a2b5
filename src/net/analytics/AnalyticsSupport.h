#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "device/sdks/AnalyticsParameter.h"

namespace Quorlin::Game {

class ControlClient;

/// Small shared steps of the analytics services.
namespace AnalyticsSupport {

/// The control record's client values, or null before a library is loaded.
const ControlClient* Control();
/// A player exists and has its level controller.
bool HasLevelController();
/// The value as text; numbers always with a decimal point, whatever the device's locale.
std::string TextOf(const Device::AnalyticsParameter::Value& value);
std::vector<std::pair<std::string, std::string>> AsTexts(const Device::AnalyticsParameters& parameters);
std::map<std::string, std::string> AsTextMap(const Device::AnalyticsParameters& parameters);
/// Adds one parameter, keeping whether its value is unsigned, signed, floating or text.
template <class T>
void Add(Device::AnalyticsParameters& parameters, std::string_view key, const T& value) {
    Device::AnalyticsParameter::Value typed;
    // A bool goes as a signed 0 or 1.
    if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
        typed = static_cast<std::uint64_t>(value);
    else if constexpr (std::is_integral_v<T>)
        typed = static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        typed = static_cast<double>(value);
    else
        typed = std::string(value);
    parameters.push_back({std::string(key), std::move(typed)});
}
/// The ASCII lower-case form.
std::string Lower(std::string_view text);

}  // namespace AnalyticsSupport
}  // namespace Quorlin::Game
