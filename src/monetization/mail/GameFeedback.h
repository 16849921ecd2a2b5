#pragma once

#include <string>
#include <string_view>

#include "monetization/mail/Feedback.h"
#include "net/server/LibrarySwitchPorts.h"

namespace Quorlin::Game {

/// The game's one way to write to support: the player's facts and the settings' address and
/// subject, in a mail the device's mail app opens.
class GameFeedback {
public:
    static constexpr const char* ProjectName = "lumora";
    /// The settings that hold the support address and the mail subject (the game's title).
    static constexpr std::string_view MailAddressKey = "supportMailAddress";
    static constexpr std::string_view MailSubjectKey = "supportMailSubject";

    /// Opens the mail with `mailBodyPrefix` before the facts.
    static void Open(const std::string& mailBodyPrefix);
    /// The data Open sends: locale in lower case, the player id or else the install id.
    static Feedback::SupportData CollectSupportData();

private:
    static Feedback& Instance();
};

/// The support mail as the library check's port.
class GameFeedbackSupportMail : public ISupportMailPort {
public:
    void OpenSupportMail(const std::string& bodyPrefix) override { GameFeedback::Open(bodyPrefix); }
};

}  // namespace Quorlin::Game
