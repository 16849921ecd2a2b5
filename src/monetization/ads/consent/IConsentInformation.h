#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

namespace Quorlin::Game {

/// The consent platform behind ConsentInformation.
class IConsentInformation {
public:
    /// `consentGiven` is true when consent is not needed here or the user has given it.
    using Success = Core::Callback<void(bool consentGiven)>;
    using Failure = Core::Callback<void()>;

    virtual ~IConsentInformation() = default;
    virtual bool IsConsentFormAvailable() const = 0;
    /// Learns whether consent is needed and shows the form when it is still to be answered. Either
    /// callback may come on another thread; the answer to a form shown here is reported later,
    /// through ConsentInformation::OnConsentChanged.
    virtual void RequestConsent(Success successCallback, Failure failureCallback,
                                const std::vector<std::string>& testDevicesIds) = 0;
    /// Shows the form again, whatever was answered before.
    virtual void ShowConsentForm() = 0;
};

}  // namespace Quorlin::Game
