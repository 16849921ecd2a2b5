/*
 * Keeps the server address and ids of a session and tells listeners through OnHostChanged when the
 * methods here move it to another host. It also holds the character checks for values placed in
 * addresses.
 */
#include "net/server/AuthData.h"

#include <algorithm>

#include "framework/config/GameConfig.h"

namespace Quorlin::Game {
namespace {
constexpr std::string_view kDevHostKey = "devHost";
constexpr std::string_view kProductionHostKey = "productionHost";
}  // namespace

AuthData::AuthData(std::string project_, std::string serverKey_, std::string platformId_, std::string platform_,
                   std::string apiUrl_)
    : project(std::move(project_)),
      serverKey(std::move(serverKey_)),
      platform(std::move(platform_)),
      platformId(std::move(platformId_)),
      apiUrl(std::move(apiUrl_)) {}

bool AuthData::Redirect(const std::string& newProcessId, const std::string& newHost) {
    // An unchanged pair returns false and raises nothing; otherwise both values are set before
    // listeners run, so they see a matching pair.
    if (newProcessId == pid && newHost == apiUrl) return false;
    pid = newProcessId;
    apiUrl = newHost;
    OnHostChanged.Raise();
    return true;
}

void AuthData::SwitchToDevServer() {
    const auto& config = Core::GameConfig::Instance();
    // Falls back to the configured host when the key has no value, and raises the event even if
    // the address stays the same.
    apiUrl = config.GetString(kDevHostKey, config.Host());
    OnHostChanged.Raise();
}

void AuthData::SwitchToProdServer() {
    const auto& config = Core::GameConfig::Instance();
    apiUrl = config.GetString(kProductionHostKey, config.Host());
    OnHostChanged.Raise();
}

bool AuthData::IsSafeValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; as unsigned, 0xC3 is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '"' || c == '\'' || c == '&' || c == '#' || c == ' ';
    });
}

bool AuthData::IsSafeAddressPart(std::string_view value) {
    return IsSafeValue(value) && value.find_first_of("/?@\\%") == std::string_view::npos;
}

}  // namespace Quorlin::Game
