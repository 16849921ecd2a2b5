#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The advert formats the networks serve.
enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner };

/// What a network says one show earned, in millionths of the currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string precision;  ///< "Unknown", "Estimated", "PublisherProvided", "Precise"
    std::string currencyCode;
};

/// One full-screen advert of a network. Its listener is called on the network's own thread, never
/// on the caller's; setting a listener (an empty one detaches) is safe from any thread, and a call
/// under way when it is replaced still finishes with the old one.
class NetworkAd {
public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const std::string& message, int code)> onFailedToLoad;
        std::function<void()> onOpened;
        std::function<void(const std::string& message, int code)> onFailedToShow;
        std::function<void()> onClosed;
        /// The user earned the reward (rewarded adverts).
        std::function<void()> onRewarded;
        std::function<void(const AdValue& value)> onPaid;
        /// The network's impression report as raw JSON text (empty when it has none).
        std::function<void(const std::string& impressionJson)> onImpression;
    };

    virtual ~NetworkAd() = default;
    virtual AdFormat Format() const = 0;
    virtual void SetListener(Listener listener) = 0;
    /// Asks the network for an advert; onLoaded or onFailedToLoad follows (or, on a bad day,
    /// nothing at all).
    virtual void Load() = 0;
    /// Shows a loaded advert on top of the game.
    virtual void Show() = 0;
    /// The class name of the mediated network that served it.
    virtual std::string MediationAdapterClassName() const = 0;
    /// Releases it; no listener call follows.
    virtual void Destroy() = 0;
};

/// A banner strip at the bottom of the screen; hidden until shown. Listener calls as NetworkAd's.
class NetworkBanner {
public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const std::string& message, int code)> onFailedToLoad;
        std::function<void()> onOpened;  ///< the player tapped it
        std::function<void()> onClosed;  ///< the page it opened was closed
        std::function<void(const AdValue& value)> onPaid;
    };

    virtual ~NetworkBanner() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual int HeightPixels() const = 0;
    virtual int WidthPixels() const = 0;
    /// The class name of the mediated network that served it; empty when the network has none.
    virtual std::string MediationAdapterClassName() const { return {}; }
    virtual void Destroy() = 0;
};

}  // namespace Quorlin::Device
