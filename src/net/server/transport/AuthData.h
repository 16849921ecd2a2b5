#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Object.h"

namespace Quorlin::Game {

/// The identity and addresses every server request carries. Owned by the request controller
/// and shared with its address builder; the session fills it from the init answer.
class AuthData : public Core::Object {
public:
    AuthData(std::string project, std::string serverKey, std::string platformId, std::string platform,
             std::string apiUrl);

    std::string project;
    std::string serverKey;  ///< signs requests; never sent, never logged
    std::string platform;
    std::string platformId;
    std::string apiUrl;  ///< host[:port] without scheme; empty: the project's default host
    std::string staticUrl;
    std::string pid;
    std::string origin;
    std::string locale;

    Core::Event<> OnHostChanged;

    /// Stores another server process to talk to; false (and nothing changes) when it is the
    /// current one.
    bool Redirect(const std::string& newProcessId, const std::string& newHost);
    /// The configured development or production host, for developer tools.
    void SwitchToDevServer();
    void SwitchToProdServer();

    /// "https://host:port/" as the bare "host:port" that apiUrl keeps.
    static std::string BareHost(std::string url);

    /// Whether a value may be put into an address or the authvars JSON as it is: no quote, '&',
    /// '#', space or control character. Values from the server or the device are checked with it.
    static bool IsSafeValue(std::string_view value);
    /// The same for a host or a process id, which also must not reach into the path or the
    /// user part of the address ('/', '?', '@', '\\', '%').
    static bool IsSafeAddressPart(std::string_view value);
};

}  // namespace Quorlin::Game
