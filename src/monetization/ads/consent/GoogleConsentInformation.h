#pragma once

#include <string>
#include <vector>

#include "monetization/ads/consent/IConsentInformation.h"

namespace Quorlin::Game {

/// Consent through the user-messaging platform that comes with the main advert network
/// (Device::ConsentSdk). Consent counts as given only where none is needed or where the user
/// really gave it; a form answered later is reported through ConsentInformation::OnConsentChanged.
class GoogleConsentInformation : public IConsentInformation {
public:
    bool IsConsentFormAvailable() const override;
    void RequestConsent(Success successCallback, Failure failureCallback,
                        const std::vector<std::string>& testDevicesIds) override;
    void ShowConsentForm() override;

    /// Whether the platform's present status allows personalised adverts.
    static bool IsConsentGiven();

private:
    static void LoadConsentForm();
};

}  // namespace Quorlin::Game
