#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Device {

/// The platform's consent service for personalised adverts: it learns whether this user's consent
/// is needed (it depends on where the user is), keeps the user's answer and shows its own consent
/// form. Its answers may come on any thread.
class ConsentSdk {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };

    /// What an update asks for; the debug settings are honoured only by development builds.
    struct RequestParameters {
        bool debugSettings = false;
        /// Hashed ids of the devices that count as test devices.
        std::vector<std::string> testDeviceIds;
        /// Treat the device as inside the region where consent is required.
        bool debugGeographyRegulated = false;
    };
    /// Empty `error` when it succeeded.
    using Done = std::function<void(const std::string& error)>;

    virtual ~ConsentSdk() = default;

    /// Learns the consent status anew; `onDone` follows once it is known.
    virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, Done onDone) = 0;
    virtual Status ConsentStatus() const = 0;
    /// Whether the user's answer, when one was given, allows personalised adverts.
    virtual bool ConsentGiven() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    /// Prepares the form; `onDone` tells whether it can be shown.
    virtual void LoadConsentForm(Done onDone) = 0;
    /// Shows the loaded form; `onDismissed` follows once the user has answered it.
    virtual void ShowConsentForm(Done onDismissed) = 0;

    /// The service in use: the desktop stand-in unless a test put another in place.
    static Core::Shared<ConsentSdk> Current();
    class Override {
    public:
        explicit Override(Core::Shared<ConsentSdk> sdk);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Core::Shared<ConsentSdk> _previous;
    };
};

}  // namespace Quorlin::Device
