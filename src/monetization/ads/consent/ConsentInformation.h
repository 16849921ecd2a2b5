#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "monetization/ads/consent/IConsentInformation.h"

namespace Quorlin::Game {

/// Makes the consent platform's implementation.
class ConsentInformationFactory {
public:
    static Core::Shared<IConsentInformation> Create();
};

/// The game's entry to the consent platform for personalised adverts: asked while the player is
/// set up, and by the settings window, which offers the form again. The implementation is made on
/// first use and kept for the process.
class ConsentInformation {
public:
    static bool IsConsentFormAvailable();
    /// Without an implementation the failure callback runs at once.
    static void RequestConsent(IConsentInformation::Success successCallback,
                               IConsentInformation::Failure failureCallback,
                               const std::vector<std::string>& testDevicesIds);
    static void ShowConsentForm();

    /// The user answered the consent form: whether personalised adverts are allowed now. Raised on
    /// the main thread.
    static inline Core::Event<bool> OnConsentChanged;

private:
    static const Core::Shared<IConsentInformation>& Implementation();
};

}  // namespace Quorlin::Game
