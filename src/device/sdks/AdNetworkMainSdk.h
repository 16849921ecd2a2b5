#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "device/sdks/AdNetworkSdk.h"

namespace Quorlin::Device {

/// The main advert network: it mediates other networks, needs a start-up call, and fills
/// rewarded, interstitial, app-open and banner adverts. Every answer comes on its own thread.
class AdNetworkMainSdk {
public:
    /// Why a load gave no advert; empty message when it did.
    struct LoadError {
        std::string message;
        int code = 0;
    };
    /// From the network's thread: the filled advert, or nothing and the error.
    using LoadDone = std::function<void(Core::Shared<NetworkAd> ad, const LoadError& error)>;

    virtual ~AdNetworkMainSdk() = default;

    /// Starts the network; `onDone` follows on its thread.
    virtual void Initialize(std::function<void()> onDone) = 0;
    /// The devices that get test adverts, for every later request.
    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadDone onDone) = 0;
    /// A new banner for the unit, at the bottom of the screen at its full width, hidden.
    virtual Core::Shared<NetworkBanner> CreateBanner(const std::string& unitId) = 0;
    /// A consent setting of one mediated network ("gdpr", "consent" ...), passed on as it stands.
    virtual void SetMediatedConsent(const std::string& network, const std::string& key, const std::string& value) = 0;

    /// The network in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<AdNetworkMainSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<AdNetworkMainSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<AdNetworkMainSdk> _previous;
    };
};

}  // namespace Quorlin::Device
