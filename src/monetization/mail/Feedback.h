#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Game {

class Omnidesk;

/// Opens the device's mail app with a prepared message to support.
class Feedback {
public:
    /// What a support mail carries, filled by GameFeedback.
    struct SupportData {
        std::string ProjectName;
        std::string MailAddress;
        std::string MailSubject;
        std::string PlayerLocale;
        std::string PlayerId;
        std::string ExternalPlatformName;
        std::string GameVersion;
    };

    /// Builds the desk record with the device model and opens the mail link.
    void OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix);

    /// The desk record of the data on this device.
    static Omnidesk MakeOmnidesk(const SupportData& data);
    /// "mailto:" + address + "?subject=" + subject + "&body=" + body, both escaped, spaces as "%20".
    static std::string MailUrl(const SupportData& data, const Omnidesk& desk, const std::string& mailBodyPrefix);
    /// Percent-escapes every byte outside the unreserved letters, digits and "-_.~" (so a space
    /// becomes "%20", never "+").
    static std::string Escape(std::string_view text);
};

}  // namespace Quorlin::Game
