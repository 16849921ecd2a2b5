#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "device/sdks/ConsentSdk.h"

namespace Quorlin::Device {

/// The desktop's consent service. Consent is needed only inside the regulated region (a switch a
/// test or the developer sets; a development build may ask for a test device, one whose id is
/// among the request's test devices, to be treated as inside it); the form
/// is a stand-in dialog ("consent" or "decline"), and the answer is kept across runs in
/// "consent.json" in the data folder, as the phone keeps it. Main thread only.
class DesktopConsentSdk : public ConsentSdk {
public:
    /// The answer kept in the data folder.
    struct Kept {
        bool answered = false;
        bool consentGiven = false;
        void Bind(Core::Fields& fields) { FIELDS(fields, answered, consentGiven); }
    };

    static constexpr const char* FileName = "consent.json";
    /// The stand-in dialog's sender and its answers.
    static constexpr const char* DialogSdk = "consent";
    static constexpr const char* ChoiceConsent = "consent";
    static constexpr const char* ChoiceDecline = "decline";
    /// This machine's id as the request's test-device list names it.
    static constexpr const char* DeviceId = "DESKTOP-STAND-IN";

    DesktopConsentSdk();

    void RequestConsentInfoUpdate(const RequestParameters& parameters, Done onDone) override;
    Status ConsentStatus() const override;
    bool ConsentGiven() const override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(Done onDone) override;
    void ShowConsentForm(Done onDismissed) override;

    /// Where the user is: inside the region where consent is required.
    bool inRegulatedRegion = false;
    /// The next update, or form load, fails with this message (then it is cleared).
    std::string nextUpdateError;
    std::string nextFormError;

    /// "update", "update debug", "load", "show", "answer consent" ... (tests).
    const std::vector<std::string>& Calls() const { return _state->calls; }
    /// The parameters of the last update (tests).
    const RequestParameters& LastParameters() const { return _lastParameters; }

private:
    struct State {
        Kept kept;
        std::vector<std::string> calls;
    };
    void Load();
    static void Save(const Kept& kept);

    std::shared_ptr<State> _state = std::make_shared<State>();
    RequestParameters _lastParameters;
    bool _updated = false;
    bool _regulated = false;
};

}  // namespace Quorlin::Device
