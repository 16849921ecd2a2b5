/*
 * Formats one player's facts in two ways, as lines for a mail body and as parameters of the
 * support page's address. The builder gathers the values by name, in any order, and its conversion
 * creates the finished record, whose fields are const.
 */
#include "monetization/mail/Omnidesk.h"

#include "framework/config/GameConfig.h"
#include "monetization/mail/Feedback.h"

namespace Quorlin::Game {
namespace {

/// The line separator of the phone's platform.
constexpr const char* LineSeparator = "\n";

}  // namespace

// All six parameters are strings, so the compiler does not notice two swapped ones; the builder's
// named setters avoid that.
Omnidesk::Omnidesk(std::string locale, std::string platformId, std::string platform, std::string project,
                   std::string device, std::string build)
    : Locale(std::move(locale)),
      PlatformID(std::move(platformId)),
      Platform(std::move(platform)),
      Project(std::move(project)),
      Device(std::move(device)),
      Build(std::move(build)) {}

std::string Omnidesk::GetMailBody(const std::string& mailBodyPrefix) const {
    // The project is left out here and appears only in the request address.
    const std::string parts[] = {
        Separator,          mailBodyPrefix,   "Locale=" + Locale, "PlatformId=" + PlatformID, "Platform=" + Platform,
        "Device=" + Device, "Build=" + Build, Separator};
    std::string body;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        // A break goes before each part except the first, so eight parts get seven breaks. An
        // empty prefix still takes its place and leaves a blank line.
        if (i > 0) body += LineSeparator;
        body += parts[i];
    }
    return body;
}

std::string Omnidesk::GetRequestURL() const {
    // The values come from the player and the device: escaped, so that none can add or change a
    // parameter of the address.
    const auto host = Core::GameConfig::Instance().GetString(SupportHostKey);
    // SupportPath starts with a slash, so the host setting should end without one. A device "A&B
    // 1" is written as "A%26B%201" and stays one value.
    return host + SupportPath + "?locale=" + Feedback::Escape(Locale) + "&platformId=" + Feedback::Escape(PlatformID) +
           "&platform=" + Feedback::Escape(Platform) + "&project=" + Feedback::Escape(Project) +
           "&device=" + Feedback::Escape(Device) + "&build=" + Feedback::Escape(Build) + "&mobile=1";
}

OmnideskBuilder& OmnideskBuilder::SetLocale(std::string value) {
    _locale = std::move(value);
    return *this;
}
OmnideskBuilder& OmnideskBuilder::SetPlatformID(std::string value) {
    _platformId = std::move(value);
    return *this;
}
OmnideskBuilder& OmnideskBuilder::SetPlatform(std::string value) {
    _platform = std::move(value);
    return *this;
}
OmnideskBuilder& OmnideskBuilder::SetProjectName(std::string value) {
    _project = std::move(value);
    return *this;
}
OmnideskBuilder& OmnideskBuilder::SetDevice(std::string value) {
    _device = std::move(value);
    return *this;
}
OmnideskBuilder& OmnideskBuilder::SetBuild(std::string value) {
    _build = std::move(value);
    return *this;
}

// Copies the fields instead of moving them, so one builder can produce several records. A value
// that was not set arrives as an empty string.
OmnideskBuilder::operator Omnidesk() const {
    return Omnidesk(_locale, _platformId, _platform, _project, _device, _build);
}

}  // namespace Quorlin::Game
