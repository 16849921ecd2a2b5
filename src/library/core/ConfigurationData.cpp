/*
 * Loads the shipped configuration once, adds the hosts from the game settings and compares library
 * version tags. Instance and Reset share the single slot held by Loaded, while FromJson builds a
 * separate object and leaves that slot alone.
 */
#include "library/core/ConfigurationData.h"

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/KeyValueStore.h"
#include "framework/config/GameConfig.h"
#include "library/LibraryPorts.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

namespace {

Core::Shared<ConfigurationData>& Loaded() {
    static Core::Shared<ConfigurationData> configuration;
    return configuration;
}

/// The hosts are deployment settings, not part of the shipped file: the settings' host is the
/// current one, and a development build counts it as the development host.
void ApplyHostSettings(ConfigurationData::ServerData& server) {
    // HostUrl is asked only when the key exists; otherwise the current host is empty.
    const auto& settings = Core::GameConfig::Instance();
    const auto host = settings.Has(Core::GameConfig::HostKey) ? settings.HostUrl() : std::string();
    if (settings.DevelopmentBuild())
        server.SetHosts(host, host, {});
    else
        server.SetHosts(host, {}, host);
}

}  // namespace

const std::string& ConfigurationData::ServerData::GetHostUrl() {
    // The store is read again on each call, so a changed developer host takes effect without a
    // reload.
    _debugHostUrl = LibraryPorts::Get().Store().GetString(DEBUG_HOST_KEY);
    return _debugHostUrl.empty() ? _currentHostUrl : _debugHostUrl;
}

bool ConfigurationData::ServerData::IsValid(const std::string& host) const {
    // ApplyHostSettings leaves either the development or the production host empty, so without the
    // first test an empty host would count as valid.
    return !host.empty() && (host == _productionHostUrl || host == _devHostUrl);
}

bool ConfigurationData::ServerData::IsDevServer(const std::string& host) const { return host == _devHostUrl; }

void ConfigurationData::ServerData::SetHosts(std::string current, std::string dev, std::string production) {
    _currentHostUrl = std::move(current);
    _devHostUrl = std::move(dev);
    _productionHostUrl = std::move(production);
}

bool ConfigurationData::LibraryData::AreLibversEqual(const std::string* a, const std::string* b) {
    if (!a || !b) throw LibraryError("invalid libver");
    // Both spellings of the production tag are reduced to the empty one before comparing, so
    // "production" equals "" while "try" equals only itself.
    auto normal = [](const std::string& tag) {
        return tag == PRODUCTION_LIBVER_FOR_SHOW ? std::string(PRODUCTION_LIBVER) : tag;
    };
    return normal(*a) == normal(*b);
}

bool ConfigurationData::LibraryData::IsProductionLibver(const std::string& tag) {
    return AreLibversEqual(tag, PRODUCTION_LIBVER);
}

bool ConfigurationData::LibraryData::IsTryLibver(const std::string& tag) { return AreLibversEqual(tag, TRY_LIBVER); }

bool ConfigurationData::LibraryData::IsEmbeddedLibver(const std::string& tag) const {
    return AreLibversEqual(tag, _embeddedLibver);
}

bool ConfigurationData::LibraryData::IsMainLibver(const std::string& tag) const {
    return AreLibversEqual(tag, _mainLibver);
}

std::string ConfigurationData::LibraryData::GetLibverForShow(const std::string* tag) {
    if (!tag) return "null";
    // Inverse of GetLibverForData for present tags: "" is shown as "production" and turns back
    // into "", and "preprod" passes through both unchanged.
    return tag->empty() ? PRODUCTION_LIBVER_FOR_SHOW : *tag;
}

std::string ConfigurationData::LibraryData::GetLibverForData(const std::string* tag) {
    if (!tag) throw LibraryError("invalid libver");
    return *tag == PRODUCTION_LIBVER_FOR_SHOW ? std::string(PRODUCTION_LIBVER) : *tag;
}

Core::Shared<ConfigurationData> ConfigurationData::FromJson(const std::string& text, std::string* error) {
    auto configuration = Core::MakeShared<ConfigurationData>();
    if (!Core::Json::FromJson(text, *configuration, error)) return {};
    // Bind leaves _server out, so the hosts would stay empty without this step.
    ApplyHostSettings(configuration->_server);
    return configuration;
}

ConfigurationData& ConfigurationData::Instance() {
    // Checked before the slot, so a tool is refused even when a configuration is already loaded.
    if (_outsidePlayMode)
        throw LibraryError(
            "Don't use ConfigurationData singleton in editor scripts! Use GameConfigurationUtil instead.");
    auto& configuration = Loaded();
    if (!configuration) {
        // Empty text and a failed parse both leave the slot empty and end in the same throw, so
        // the next call tries the file again.
        const auto text = Core::Files::ReadText(LibraryPorts::Get().ShippedFolder() + "/" + RESOURCE_NAME);
        if (!text.empty()) configuration = FromJson(text);
        if (!configuration) throw LibraryError("Can't load game configuration asset");
    }
    return *configuration;
}

// References obtained from Instance must not be used after this, since the slot gives up its hold
// on the object.
void ConfigurationData::Reset() { Loaded().Reset(); }

}  // namespace Quorlin::Game
