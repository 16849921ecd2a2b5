#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorlin::Testing {

/// Runs `lumora-server` for one test: a free loopback port, a temporary data folder (with its
/// own CA and certificate), a random signing key. Waits until it answers; stops it and removes
/// the folder when it goes. Every knob takes effect for the next request the server reads.
///
///     LocalGameServer server;
///     settings.host = server.Host();              // "127.0.0.1:PORT"
///     settings.caFile = server.CaFile();
///     settings.signingKey = server.SigningKey();
///     server.SetError("sync.getData", 4);
///     ... run the client ...
///     EXPECT_EQ(server.Methods(), (std::vector<std::string>{"initV3", "ping", "sync.setData"}));
class LocalGameServer {
public:
    struct Options {
        /// Folders whose files the static host serves under StaticUrl() (first match wins);
        /// a folder of the server's own data folder always comes first (see ServeLibrary).
        std::vector<std::string> staticFolders;
        /// The shipped content folder; its "LibraryList.txt" gives the library addresses
        /// "initV3" names. Empty: the build's packed folder, else the release build's, when packed.
        std::string shippedFolder;
        /// Knobs to start with: a JSON object as PatchKnobs takes it.
        std::string knobs;
        /// Further command-line arguments.
        std::vector<std::string> arguments;
    };

    LocalGameServer();
    explicit LocalGameServer(Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    /// "127.0.0.1:PORT": the game server host, as the client's `host` setting takes it.
    std::string Host() const;
    int Port() const { return _port; }
    /// "https://127.0.0.1:PORT/static": the static content host (the project name follows).
    std::string StaticUrl() const;
    /// The CA certificate (PEM) that signed the server's certificate: the `caFile` setting.
    const std::string& CaFile() const { return _caFile; }
    /// The request-signing key the server checks: the `signingKey` setting.
    const std::string& SigningKey() const { return _signingKey; }
    const std::string& DataFolder() const { return _dataFolder; }
    /// {"host", "caFile", "signingKey", "staticHost"}: lay it over the game's settings.
    std::string ConfigJson() const;

    /// Stops the server and starts it again on the same port and data folder, with the same knobs.
    void Restart();
    void Stop();
    bool Running() const { return _pid > 0; }

    // Knobs. Method names are the server's ("sync.getData"); "*" stands for every method.
    /// Answers the method with this server error code (4 fatal, 6 session, any other); 0 clears.
    void SetError(const std::string& method, int code);
    /// Answers every request that does not name `pid` with a redirect to `pid` (and `host`,
    /// when given; empty keeps this host). `always`: every answer is a redirect, flipping
    /// between two process ids (for the client's redirect bound).
    void SetRedirect(const std::string& pid, const std::string& host = "", bool always = false);
    void ClearRedirect();
    /// Holds the method's answers for `seconds` (then answers normally); a negative value holds
    /// until ClearHang or Stop; 0 clears.
    void SetHang(const std::string& method, double seconds);
    void ClearHang(const std::string& method);
    /// Moves the server's clock (`system.time` and every stamp it writes) by this many seconds.
    void ShiftClock(std::int64_t seconds);
    /// The version gates of the init answer: `appVersionV2`, `libraryUpdateVersionV2`,
    /// `softLibraryUpdateVersionV2` (empty: no gate).
    void GateVersions(const std::string& appVersion, const std::string& libraryUpdateVersion = "",
                      const std::string& softLibraryUpdateVersion = "");
    /// Offers an A/B test in "initV3" with one library variant; "ab.startV3" enters it. Its
    /// `targeting` is given (JSON array; "[]" lets everyone in) and its `exitTargeting` never
    /// passes.
    void StartAbTest(int id, const std::string& libraryVersion, const std::string& libraryUrl,
                     const std::string& name = "b", const std::string& targeting = "[]");
    /// Puts a library file on the static host (under a name made from its contents) and names it
    /// in "initV3" as the current library (and as the main one when `main`) with this version.
    /// Returns its path on the static host.
    std::string ServeLibrary(const std::string& text, const std::string& version, bool main = true);
    /// Writes a file below the server's own static folder (a path relative to it, no "..").
    void PutStaticFile(const std::string& path, const std::string& contents);
    /// Any knobs at once: a JSON merge patch over the knob object (see docs/server.md).
    void PatchKnobs(const std::string& patch);

    // Accounts. `account` is a platform id; empty means the account seen last (or, when there is
    // none yet, the next one to register).
    /// Stores this save document as written by another device (`device` is its hash).
    void PlantSave(const std::string& syncDataJson, const std::string& device = "another-device",
                   const std::string& account = "");
    void MarkAdministrator(const std::string& account = "");
    /// A reward for the authorise answer's `rewards` until "takeRewards" takes it. `drops` is a
    /// JSON array of drop records.
    void SendGift(int id, const std::string& title, const std::string& text, const std::string& drops,
                  const std::string& account = "");

    // What the server saw.
    /// The methods of the signed requests it answered, in order of arrival.
    std::vector<std::string> Methods() const;
    /// The last 2,000 requests as JSON lines: {"method", "args": [[k, v]...], "form": {...}, "signed": bool,
    /// "time": ms, "platformId", "pid"}.
    std::vector<std::string> Requests() const;
    /// One account as JSON (platformId, userId, type, save, rewards, ab, ...); "" when unknown.
    std::string Account(const std::string& account = "") const;
    /// Forgets the request log.
    void ClearRequests();

private:
    void Start();
    std::string Control(const std::string& verb, const std::string& path, const std::string& body = "") const;

    Options _options;
    std::string _dataFolder;
    std::string _caFile;
    std::string _signingKey;
    std::string _token;
    std::vector<std::string> _abTests;
    int _port = 0;
    int _pid = 0;
};

}  // namespace Quorlin::Testing
