/*
 * Asks the consent SDK for the user's status, shows the form where an answer is still due and
 * turns the status into a yes or no. RequestConsent reports the status as it stands and may then
 * open the form through LoadConsentForm. The answer to a form takes another path: OnFormDismissed
 * queues it on AdsEventExecutor, which raises OnConsentChanged, so that event needs the executor's
 * queue to be drained.
 */
#include "monetization/ads/consent/GoogleConsentInformation.h"

#include "device/sdks/ConsentSdk.h"
#include "framework/Debug.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/consent/ConsentInformation.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

namespace {

using Device::ConsentSdk;

Device::ConsentSdk::RequestParameters MakeParameters(const std::vector<std::string>& testDevicesIds) {
    ConsentSdk::RequestParameters parameters;
    // In other builds the parameters keep their defaults and the test device ids are ignored.
    if (Stage::Time::IsDevelopmentBuild()) {
        parameters.debugSettings = true;
        parameters.testDeviceIds = testDevicesIds;
        parameters.debugGeographyRegulated = true;
    }
    return parameters;
}

/// The form was answered (on any thread): the main thread hears the new consent.
void OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        AdsEventExecutor::ExecuteInUpdate(
            [error] { Core::Debug::LogError("GoogleConsentInformation formError:" + error); });
        return;
    }
    // Read at dismissal and captured by value, so listeners get the consent as it was then, not as
    // it is when the queue runs.
    const bool given = GoogleConsentInformation::IsConsentGiven();
    AdsEventExecutor::ExecuteInUpdate([given] { ConsentInformation::OnConsentChanged.Raise(given); });
}

}  // namespace

bool GoogleConsentInformation::IsConsentGiven() {
    const auto sdk = ConsentSdk::Current();
    switch (sdk->ConsentStatus()) {
        case ConsentSdk::Status::NotRequired:
            return true;
        case ConsentSdk::Status::Obtained:
            return sdk->ConsentGiven();
        // Required, like any other status, counts as no consent until the user has answered.
        default:
            return false;
    }
}

bool GoogleConsentInformation::IsConsentFormAvailable() const {
    return ConsentSdk::Current()->IsConsentFormAvailable();
}

void GoogleConsentInformation::RequestConsent(Success successCallback, Failure failureCallback,
                                              const std::vector<std::string>& testDevicesIds) {
    // Both callbacks run directly on the thread the SDK answers on; they do not pass through
    // AdsEventExecutor.
    ConsentSdk::Current()->RequestConsentInfoUpdate(
        MakeParameters(testDevicesIds), [successCallback, failureCallback](const std::string& error) {
            if (!error.empty()) {
                Core::Debug::LogError("GoogleConsentInformation error:" + error);
                failureCallback();
                return;
            }
            // Read before the form can change it: while the form waits for its answer, consent is
            // not given.
            const bool given = IsConsentGiven();
            if (ConsentSdk::Current()->IsConsentFormAvailable()) LoadConsentForm();
            // With status Required the caller hears false here, and a later yes on the form
            // arrives as OnConsentChanged(true).
            successCallback(given);
        });
}

void GoogleConsentInformation::LoadConsentForm() {
    ConsentSdk::Current()->LoadConsentForm([](const std::string& error) {
        if (!error.empty()) {
            Core::Debug::LogError("GoogleConsentInformation formError:" + error);
            return;
        }
        // A user who has already answered is not asked again at this point; ShowConsentForm leaves
        // this test out so that the choice can be changed.
        if (ConsentSdk::Current()->ConsentStatus() == ConsentSdk::Status::Required)
            ConsentSdk::Current()->ShowConsentForm(&OnFormDismissed);
    });
}

void GoogleConsentInformation::ShowConsentForm() {
    // The form's answer travels through the executor, which has to exist to deliver it; when it is
    // already active this does nothing.
    AdsEventExecutor::Initialize();
    ConsentSdk::Current()->LoadConsentForm([](const std::string& error) {
        if (!error.empty()) {
            Core::Debug::LogError("GoogleConsentInformation ShowConsentForm error:" + error);
            return;
        }
        ConsentSdk::Current()->ShowConsentForm(&OnFormDismissed);
    });
}

}  // namespace Quorlin::Game
