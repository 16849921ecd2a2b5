#pragma once

#include <string>

namespace Quorlin::Game {

/// The support desk's record of one player: what support needs to know, written into the mail
/// body and into the desk's web address.
class Omnidesk {
public:
    static constexpr const char* Separator = "_____________";
    /// The support page's path under its host.
    static constexpr const char* SupportPath = "/support/";
    static constexpr const char* SupportHostKey = "supportPageHost";

    Omnidesk(std::string locale, std::string platformId, std::string platform, std::string project, std::string device,
             std::string build);

    const std::string Locale;
    const std::string PlatformID;
    const std::string Platform;
    const std::string Project;
    const std::string Device;
    const std::string Build;

    /// The separator line, the prefix, one "Key=value" line for each fact and the separator again,
    /// each part but the last followed by the platform's line separator.
    std::string GetMailBody(const std::string& mailBodyPrefix) const;
    /// The support page for this record under the host of the setting `SupportHostKey`
    /// ("https://help.example"), its values escaped.
    std::string GetRequestURL() const;
};

/// Collects the six values of an Omnidesk one by one.
class OmnideskBuilder {
public:
    OmnideskBuilder& SetLocale(std::string value);
    OmnideskBuilder& SetPlatformID(std::string value);
    OmnideskBuilder& SetPlatform(std::string value);
    OmnideskBuilder& SetProjectName(std::string value);
    OmnideskBuilder& SetDevice(std::string value);
    OmnideskBuilder& SetBuild(std::string value);
    operator Omnidesk() const;

private:
    std::string _locale, _platformId, _platform, _project, _device, _build;
};

}  // namespace Quorlin::Game
