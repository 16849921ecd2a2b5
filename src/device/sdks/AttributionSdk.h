#pragma once

#include <map>
#include <string>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The install-attribution service. Its answers about the install come back as messages to the
/// scene object named by `listenerObject` (JavaBridge::SendMessage), from its own thread, so they
/// reach the game on the main thread: "onConversionDataSuccess" (the attribution as a JSON
/// object), "onConversionDataFail", "onAppOpenAttribution", "onAppOpenAttributionFailure".
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId, const std::string& listenerObject) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    /// The service's own id of this install.
    virtual std::string GetInstallId() = 0;
    /// Starts the service; the attribution answer follows on another thread.
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    /// The service's own log line (the listener hands each callback to it).
    virtual void Log(const std::string& method, const std::string& text) = 0;
    /// Turns an attribution text into its fields; texts for every value.
    virtual std::map<std::string, std::string> ConversionDataToMap(const std::string& text) = 0;

    /// The service in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<AttributionSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<AttributionSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<AttributionSdk> _previous;
    };
};

}  // namespace Quorlin::Device
