#include "monetization/ads/consent/ConsentInformation.h"

#include "monetization/ads/consent/GoogleConsentInformation.h"

namespace Quorlin::Game {

namespace {
struct Slot {
    Core::Shared<IConsentInformation> implementation;
    bool made = false;
};
Slot& TheSlot() {
    static Slot slot;
    return slot;
}
}  // namespace

Core::Shared<IConsentInformation> ConsentInformationFactory::Create() {
    return Core::MakeShared<GoogleConsentInformation>();
}

const Core::Shared<IConsentInformation>& ConsentInformation::Implementation() {
    auto& slot = TheSlot();
    if (!slot.made) {
        slot.implementation = ConsentInformationFactory::Create();
        slot.made = true;
    }
    return slot.implementation;
}

void ConsentInformation::SetImplementation(Core::Shared<IConsentInformation> implementation) {
    auto& slot = TheSlot();
    slot.made = static_cast<bool>(implementation);
    slot.implementation = std::move(implementation);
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
        failureCallback();
        return;
    }
    implementation->RequestConsent(std::move(successCallback), std::move(failureCallback), testDevicesIds);
}

void ConsentInformation::ShowConsentForm() {
    if (const auto& implementation = Implementation()) implementation->ShowConsentForm();
}

}  // namespace Quorlin::Game
