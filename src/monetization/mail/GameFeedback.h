#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "library/core/LocaleLibData.h"
#include "monetization/mail/Feedback.h"
#include "net/server/libraryswitch/LibrarySwitchPorts.h"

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
    /// Picks one of the current window texts as a body prefix.
    using PrefixText = std::function<const std::string&(const LocaleLibData::WindowsLocale&)>;
    /// Opens the mail with the window text `prefix` picks as the body prefix (every window that
    /// writes to support goes this way); no prefix when the texts are not read yet or the text
    /// is empty.
    static void OpenWithPrefix(const PrefixText& prefix);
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
