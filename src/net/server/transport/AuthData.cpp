/*
 * Keeps the identity and host that requests are addressed with, and raises OnHostChanged after a
 * new host is stored, so handlers read the new values.
 */
#include "net/server/transport/AuthData.h"

#include <algorithm>

#include "library/core/ConfigurationData.h"

namespace Quorlin::Game {
namespace {

// The build configuration keeps hosts as addresses ("https://host:port/").
std::string BareHost(std::string url) {
    for (std::string_view scheme : {"https://", "http://"})
        if (url.rfind(scheme, 0) == 0) url.erase(0, scheme.size());
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

AuthData::AuthData(std::string project_, std::string serverKey_, std::string platformId_, std::string platform_,
                   std::string apiUrl_)
    : project(std::move(project_)),
      serverKey(std::move(serverKey_)),
      platform(std::move(platform_)),
      platformId(std::move(platformId_)),
      apiUrl(std::move(apiUrl_)) {}

// The Game:: prefix picks the function above; without it the method would call itself.
std::string AuthData::BareHost(std::string url) { return Game::BareHost(std::move(url)); }

bool AuthData::Redirect(const std::string& newProcessId, const std::string& newHost) {
    // A change of either value counts as a redirect, so a new process on the same host still
    // raises the event.
    if (newProcessId == pid && newHost == apiUrl) return false;
    pid = newProcessId;
    apiUrl = newHost;
    OnHostChanged.Raise();
    return true;
}

void AuthData::SwitchToDevServer() {
    // The process id stays as it is, and the event is raised even if the host is unchanged.
    apiUrl = BareHost(ConfigurationData::Instance().Server().DevHostUrl());
    OnHostChanged.Raise();
}

void AuthData::SwitchToProdServer() {
    apiUrl = BareHost(ConfigurationData::Instance().Server().ProductionHostUrl());
    OnHostChanged.Raise();
}

bool AuthData::IsSafeValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '"' || c == '\'' || c == '&' || c == '#' || c == ' ';
    });
}

bool AuthData::IsSafeAddressPart(std::string_view value) {
    return IsSafeValue(value) && value.find_first_of("/?@\\%") == std::string_view::npos;
}

}  // namespace Quorlin::Game
