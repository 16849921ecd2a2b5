#pragma once

#include <cstdint>
#include <functional>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The system's permission to track the user across apps. The status is a number: 0 not asked
/// yet, 1 restricted, 2 denied, 3 authorised. The answer to a request may come on any thread.
class TrackingAuthorizationSdk {
public:
    using Answer = std::function<void(std::uint32_t status)>;

    virtual ~TrackingAuthorizationSdk() = default;

    virtual std::uint32_t AuthorizationStatus() const = 0;
    /// Asks the user once; later requests answer with the status given then.
    virtual void RequestTrackingAuthorization(Answer onAnswer) = 0;

    /// The service in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<TrackingAuthorizationSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<TrackingAuthorizationSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<TrackingAuthorizationSdk> _previous;
    };
};

}  // namespace Quorlin::Device
