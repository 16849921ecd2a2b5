#include "device/desktop/DesktopTrackingAuthorization.h"

#include "device/desktop/StandInDialogs.h"

namespace Quorlin::Device {

void DesktopTrackingAuthorization::RequestTrackingAuthorization(Answer onAnswer) {
    if (*_status != NotDetermined) {
        if (onAnswer) onAnswer(*_status);
        return;
    }
    ++_prompts;
    StandInDialog dialog{DialogSdk,
                         "Allow tracking",
                         "Allow this app to track your activity across other companies' apps and websites?",
                         {ChoiceAllow, ChoiceDeny}};
    StandInDialogs::Show(std::move(dialog), [status = _status, onAnswer](const std::string& choice) {
        *status = choice == ChoiceAllow ? Authorized : Denied;
        if (onAnswer) onAnswer(*status);
    });
}

}  // namespace Quorlin::Device
