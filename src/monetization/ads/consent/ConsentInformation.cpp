/*
 * Forwards the game's consent calls to a single implementation, made on the first call and shared
 * by all later ones. Each call also copes with having none: the form counts as unavailable, a
 * request fails and showing does nothing.
 */
#include "monetization/ads/consent/ConsentInformation.h"

#include "monetization/ads/consent/GoogleConsentInformation.h"

namespace Quorlin::Game {

Core::Shared<IConsentInformation> ConsentInformationFactory::Create() {
    return Core::MakeShared<GoogleConsentInformation>();
}

const Core::Shared<IConsentInformation>& ConsentInformation::Implementation() {
    static const Core::Shared<IConsentInformation> implementation = ConsentInformationFactory::Create();
    return implementation;
}

bool ConsentInformation::IsConsentFormAvailable() {
    const auto& implementation = Implementation();
    return implementation && implementation->IsConsentFormAvailable();
}

void ConsentInformation::RequestConsent(IConsentInformation::Success successCallback,
                                        IConsentInformation::Failure failureCallback,
                                        const std::vector<std::string>& testDevicesIds) {
    const auto& implementation = Implementation();
    if (!implementation) {
        // Runs before RequestConsent returns, so a caller must have its own state ready before
        // asking.
        failureCallback();
        return;
    }
    implementation->RequestConsent(std::move(successCallback), std::move(failureCallback), testDevicesIds);
}

void ConsentInformation::ShowConsentForm() {
    if (const auto& implementation = Implementation()) implementation->ShowConsentForm();
}

}  // namespace Quorlin::Game
