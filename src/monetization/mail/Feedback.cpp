/*
 * Turns the support data into a mail link and hands it to the device. The data first becomes an
 * Omnidesk record, whose text forms the mail body, and Escape then makes subject and body fit for
 * a URL. A link that cannot be opened only leaves a warning in the log.
 */
#include "monetization/mail/Feedback.h"

#include <fmt/format.h>

#include "device/UrlOpener.h"
#include "framework/Debug.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "monetization/mail/Omnidesk.h"

namespace Quorlin::Game {

Omnidesk Feedback::MakeOmnidesk(const SupportData& data) {
    // The chain ends in the builder's conversion to Omnidesk, which the return type triggers.
    return OmnideskBuilder()
        .SetLocale(data.PlayerLocale)
        .SetPlatform(data.ExternalPlatformName)
        .SetPlatformID(data.PlayerId)
        .SetProjectName(data.ProjectName)
        .SetDevice(Core::OperatingSystem::DeviceModel())
        .SetBuild(data.GameVersion);
}

std::string Feedback::MailUrl(const SupportData& data, const Omnidesk& desk, const std::string& mailBodyPrefix) {
    return "mailto:" + data.MailAddress + "?subject=" + Escape(data.MailSubject) +
           "&body=" + Escape(desk.GetMailBody(mailBodyPrefix));
}

void Feedback::OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix) {
    // The game runs as a phone app: there is no page whose support button could be clicked.
    const auto url = MailUrl(data, MakeOmnidesk(data), mailBodyPrefix);
    if (!Device::UrlOpener::Open(url)) Core::Debug::LogWarning("Feedback: the mail app could not be opened");
}

std::string Feedback::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Works on bytes, so a UTF-8 "é" becomes "%C3%A9". The unsigned type keeps bytes from 0x80 up
    // positive for the hex format.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved)
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace Quorlin::Game
