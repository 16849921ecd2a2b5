#include "device/desktop/DesktopConsentSdk.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/desktop/StandInDialogs.h"

namespace Quorlin::Device {

namespace {
std::string TakeError(std::string& next) { return std::exchange(next, std::string()); }
}  // namespace

DesktopConsentSdk::DesktopConsentSdk() { Load(); }

void DesktopConsentSdk::Load() {
    std::string text;
    if (!Core::Files::Read(DataFolder::File(FileName), text).Ok()) return;
    std::string error;
    if (!Core::Json::FromJson(text, _state->kept, &error)) {
        Core::Log::Warning("consent stand-in: {}; starting unanswered", error);
        Core::Files::SetAside(DataFolder::File(FileName));
        _state->kept = {};
    }
}

void DesktopConsentSdk::Save(const Kept& kept) {
    if (!Core::Files::Write(DataFolder::File(FileName), Core::Json::ToJson(kept, true)).Ok())
        Core::Log::Warning("consent stand-in: could not write {}", FileName);
}

void DesktopConsentSdk::RequestConsentInfoUpdate(const RequestParameters& parameters, Done onDone) {
    _lastParameters = parameters;
    const auto& devices = parameters.testDeviceIds;
    const bool testDevice = std::find(devices.begin(), devices.end(), DeviceId) != devices.end();
    const bool debugRegulated = parameters.debugSettings && parameters.debugGeographyRegulated && testDevice;
    _state->calls.push_back(parameters.debugSettings ? "update debug" : "update");
    std::string error = TakeError(nextUpdateError);
    if (error.empty()) {
        _updated = true;
        _regulated = inRegulatedRegion || debugRegulated;
    }
    if (onDone) onDone(error);
}

ConsentSdk::Status DesktopConsentSdk::ConsentStatus() const {
    if (!_updated) return Status::Unknown;
    if (!_regulated) return Status::NotRequired;
    return _state->kept.answered ? Status::Obtained : Status::Required;
}

bool DesktopConsentSdk::ConsentGiven() const { return _state->kept.answered && _state->kept.consentGiven; }

bool DesktopConsentSdk::IsConsentFormAvailable() const { return _updated && _regulated; }

void DesktopConsentSdk::LoadConsentForm(Done onDone) {
    _state->calls.push_back("load");
    if (onDone) onDone(TakeError(nextFormError));
}

void DesktopConsentSdk::ShowConsentForm(Done onDismissed) {
    _state->calls.push_back("show");
    StandInDialog dialog{DialogSdk,
                         "Personalised adverts",
                         "May our advertising partners use data about this device to choose the adverts you see?",
                         {ChoiceConsent, ChoiceDecline}};
    // The state is shared with the answer, which may come after this stand-in was replaced.
    StandInDialogs::Show(std::move(dialog), [state = _state, onDismissed](const std::string& choice) {
        state->kept.answered = true;
        state->kept.consentGiven = choice == ChoiceConsent;
        state->calls.push_back("answer " + choice);
        Save(state->kept);
        if (onDismissed) onDismissed({});
    });
}

}  // namespace Quorlin::Device
