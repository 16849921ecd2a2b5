#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlin::Core {

/// How insistently a channel's notifications are shown (the platform has no level 1).
enum class EImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

/// A notification channel as the notification centre registers it.
struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    EImportance Importance = EImportance::Default;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<std::int32_t> VibrationPattern;

    AndroidNotificationChannel() = default;
    /// Lights and vibration on, with the nine-step pattern.
    AndroidNotificationChannel(std::string id, std::string name, EImportance importance)
        : Id(std::move(id)),
          Name(std::move(name)),
          Importance(importance),
          EnableLights(true),
          EnableVibration(true),
          VibrationPattern{100, 200, 300, 400, 500, 400, 300, 200, 400} {}
};

}  // namespace Quorlin::Core
