#pragma once

#include <cstdint>
#include <memory>

#include "device/sdks/TrackingAuthorizationSdk.h"

namespace Quorlin::Device {

/// The desktop's tracking permission: the first request opens a stand-in dialog ("allow" or
/// "deny"); the answer stays for the life of the process, as the system keeps it. Main thread only.
class DesktopTrackingAuthorization : public TrackingAuthorizationSdk {
public:
    static constexpr std::uint32_t NotDetermined = 0;
    static constexpr std::uint32_t Denied = 2;
    static constexpr std::uint32_t Authorized = 3;
    static constexpr const char* DialogSdk = "tracking";
    static constexpr const char* ChoiceAllow = "allow";
    static constexpr const char* ChoiceDeny = "deny";

    std::uint32_t AuthorizationStatus() const override { return *_status; }
    void RequestTrackingAuthorization(Answer onAnswer) override;

    /// Requests that opened the dialog (tests).
    int Prompts() const { return _prompts; }

private:
    std::shared_ptr<std::uint32_t> _status = std::make_shared<std::uint32_t>(NotDetermined);
    int _prompts = 0;
};

}  // namespace Quorlin::Device
