#pragma once

#include <string>

#include "base/Ref.h"
#include "device/sdks/AdNetworkSdk.h"

namespace Quorlin::Device {

/// The secondary advert network: no start-up call, a new advert object for every load, and an
/// impression report as JSON text with each show. Every answer comes on its own thread.
class AdNetworkSecondarySdk {
public:
    virtual ~AdNetworkSecondarySdk() = default;

    virtual void SetUserConsent(bool consent) = 0;
    /// A new advert of the format for the block; set its listener, then Load it.
    virtual Core::Shared<NetworkAd> CreateAd(AdFormat format, const std::string& blockId) = 0;
    /// A new banner for the block, sized for the safe area's width, at the bottom centre, hidden.
    virtual Core::Shared<NetworkBanner> CreateBanner(const std::string& blockId) = 0;

    /// The network in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<AdNetworkSecondarySdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<AdNetworkSecondarySdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<AdNetworkSecondarySdk> _previous;
    };
};

}  // namespace Quorlin::Device
