#pragma once

#include <cstdint>
#include <functional>

#include "base/Enum.h"

namespace Quorlin::Game {

/// The answer of the system's tracking permission.
enum class EAuthorizationStatus : std::uint32_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// The system's tracking permission behind ATTracking.
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;
    /// An EAuthorizationStatus value.
    virtual std::uint32_t AuthorizationStatus() const = 0;
    virtual void RequestTrackingAuthorization(std::function<void(std::uint32_t status)> callback) = 0;
};

}  // namespace Quorlin::Game

ENUM_NAMES(Quorlin::Game::EAuthorizationStatus, NotDetermined, Restricted, Denied, Authorized);
