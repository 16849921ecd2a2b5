#pragma once

#include <memory>
#include <string>

namespace Quorlin::Server {

struct ServerSettings;

/// lumora-server: the game server and the static content host behind one HTTPS listener on
/// 127.0.0.1, plus the control endpoint that tests and scenarios drive (see docs/server.md).
///
///     GameServer server(settings);     // certificates, accounts, knob file
///     server.PatchKnobs(R"({"errors": {"initV3": 6}})");
///     server.Bind();
///     server.Run();                    // until Stop (another thread or a signal)
class GameServer {
public:
    /// Throws std::runtime_error when the data folder, the certificates or the accounts cannot
    /// be set up.
    explicit GameServer(const ServerSettings& settings);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Applies a knob patch (which may carry actions); gives an error text, empty on success.
    std::string PatchKnobs(const std::string& patch);
    /// Puts a library file on the static host under a name made from its digest and names it
    /// in the init answer as the current library (and the main one when `main`) with this
    /// version. Returns its path on the static host.
    std::string ServeLibrary(const std::string& text, const std::string& version, bool main);
    /// Listens on 127.0.0.1 at the settings' port (0: a free one); writes the port file and
    /// the control token. Returns the port; throws when the port cannot be bound.
    int Bind();
    /// Serves until Stop.
    void Run();
    /// Ends Run and releases every held answer. Safe from any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Quorlin::Server
