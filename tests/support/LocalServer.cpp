/*
 * Starts a server process on a temporary folder, waits for the port file it writes, and then
 * steers it through HTTPS requests to its control paths. Start collects what those requests need
 * (port, CA file and token), so Control works only after it. The setters build small JSON patches
 * by hand and send them through PatchKnobs, while the queries split or pass on the text that
 * Control returns. Port, signing key and data folder outlive a stop, which lets Restart bring up a
 * new process under the same address with the same accounts.
 */
#include "support/LocalServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/rand.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <httplib.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the server
// inherits the test's environment.
extern char** environ;

namespace Quorlin::Testing {
namespace {

constexpr auto StartLimit = std::chrono::seconds(30);
// How long the server may take to end after SIGTERM before Stop sends SIGKILL.
constexpr auto StopLimit = std::chrono::seconds(10);
constexpr auto Poll = std::chrono::milliseconds(10);
constexpr std::size_t KeyBytes = 12;  // 24 hexadecimal digits, like the game's key
constexpr const char* TokenHeader = "X-Lumora-Control";

// A file that cannot be opened reads as an empty string, without an error. Ended relies on this
// for a process that is gone.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives two digits for each byte, high half first: 0xA7 becomes "a7", and 12 bytes become 24
// digits.
std::string RandomHex(std::size_t bytes) {
    std::string data(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("LocalGameServer: no random bytes");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // The byte must be unsigned: with a signed char, values from 0x80 up would give a negative
    // index into the digits.
    for (unsigned char byte : data) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

/// A JSON string literal.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Drops empty lines, so an empty answer gives an empty list rather than one empty entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The result begins with a comma, so it must follow another member of the object. For an empty
// account the member is left out altogether.
std::string AccountField(const std::string& account) {
    return account.empty() ? "" : ", \"account\": " + Quote(account);
}

}  // namespace

LocalGameServer::LocalGameServer() : LocalGameServer(Options{}) {}

LocalGameServer::LocalGameServer(Options options) : _options(std::move(options)) {
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("LocalGameServer: cannot make a temporary folder");
    _dataFolder = pattern;
    // Made here and not in Start, so the key stays the same over a restart.
    _signingKey = RandomHex(KeyBytes);
    // The build's own packed folder, else the release build's (a sanitizer build may not pack).
    for (const char* shipped : {LUMORA_SHIPPED_FOLDER, LUMORA_RELEASE_SHIPPED_FOLDER})
        if (_options.shippedFolder.empty() &&
            std::filesystem::exists(std::filesystem::path(shipped) / "LibraryList.txt"))
            _options.shippedFolder = shipped;
    // Comes last because Start passes on the folder, the key and the shipped folder settled above.
    Start();
}

LocalGameServer::~LocalGameServer() {
    // The process must have ended before its folder is removed, or it could still be writing
    // there. The error code overload keeps the removal from throwing out of the destructor.
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

std::string LocalGameServer::Host() const { return "127.0.0.1:" + std::to_string(_port); }
std::string LocalGameServer::StaticUrl() const { return "https://" + Host() + "/static"; }

std::string LocalGameServer::ConfigJson() const {
    return "{\"host\": " + Quote(Host()) + ", \"caFile\": " + Quote(_caFile) +
           ", \"signingKey\": " + Quote(_signingKey) + ", \"staticHost\": " + Quote(StaticUrl()) + "}";
}

// On the first start `_port` is 0 and the server picks a free port; later starts pass the port
// learned then, so addresses already handed out stay valid.
void LocalGameServer::Start() {
    std::filesystem::path folder = _dataFolder;
    auto portFile = folder / "port";
    // A port file left by the previous run would end the wait below before the new process is
    // ready.
    std::filesystem::remove(portFile);
    std::vector<std::string> arguments{
        LUMORA_SERVER_TOOL, "--data",          _dataFolder,     "--port",    std::to_string(_port),
        "--port-file",      portFile.string(), "--signing-key", _signingKey, "--exit-with-parent"};
    if (!_options.shippedFolder.empty()) arguments.insert(arguments.end(), {"--shipped", _options.shippedFolder});
    for (const auto& staticFolder : _options.staticFolders)
        arguments.insert(arguments.end(), {"--static", staticFolder});
    if (!_options.knobs.empty()) {
        auto knobs = folder / "start-knobs.json";
        std::ofstream(knobs) << _options.knobs;
        arguments.insert(arguments.end(), {"--knobs", knobs.string()});
        // The knobs serve one start only. Restart fills them again with what the running server
        // holds at that moment.
        _options.knobs.clear();
    }
    arguments.insert(arguments.end(), _options.arguments.begin(), _options.arguments.end());

    // These pointers lead into the strings of `arguments`, which must therefore not change from
    // here until the spawn. The list ends with a null pointer, as posix_spawn expects.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than -1, so anything but 0 is a failure.
    if (posix_spawn(&pid, LUMORA_SERVER_TOOL, nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("LocalGameServer: cannot start " LUMORA_SERVER_TOOL);
    _pid = pid;

    auto limit = std::chrono::steady_clock::now() + StartLimit;
    while (!std::filesystem::exists(portFile)) {
        int status = 0;
        // With WNOHANG the call returns 0 while the server runs and its pid once it has ended.
        // That also reaps the process, so the pid is cleared: the system may give the number to
        // another process.
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = 0;
            throw std::runtime_error("LocalGameServer: lumora-server ended at start");
        }
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("LocalGameServer: no port in time");
        std::this_thread::sleep_for(Poll);
    }
    _port = std::stoi(Read(portFile));
    _caFile = (folder / "tls" / "ca.pem").string();
    _token = Read(folder / "control.token");
    // A first request over verified TLS with the token. It throws unless the server answers with
    // 200, so a Start that returns leaves a server ready for use.
    Control("GET", "/control/health");
}

// True once the process has ended. A forked copy of the owner (the driver plays each game
// process in one) cannot wait for a server it did not start, so it watches the process table:
// an ended server is gone or a zombie, and either way its port is closed.
static bool Ended(pid_t pid) {
    int status = 0;
    pid_t waited = waitpid(pid, &status, WNOHANG);
    if (waited == pid) return true;
    // 0 means a child that still runs. Only ECHILD, a process that is not this one's child, leads
    // on to the process table.
    if (waited == 0 || errno != ECHILD) return false;
    std::string stat = Read(std::filesystem::path("/proc") / std::to_string(pid) / "stat");
    // The state letter follows the program name in parentheses, as in "412 (name) Z 1". The name
    // may itself contain a parenthesis, so the last one is searched for; the letter stands two
    // characters after it.
    auto closing = stat.rfind(')');
    return closing == std::string::npos || closing + 2 >= stat.size() || stat[closing + 2] == 'Z';
}

void LocalGameServer::Stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the server
    // itself.
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    auto limit = std::chrono::steady_clock::now() + StopLimit;
    while (!Ended(_pid)) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(_pid, SIGKILL);
            // With the limit out of reach SIGKILL is sent only once, and the loop goes on until
            // the process is really gone.
            limit = std::chrono::steady_clock::time_point::max();
        }
        std::this_thread::sleep_for(Poll);
    }
    _pid = 0;
}

void LocalGameServer::Restart() {
    // The knobs live in the process; the new one starts with them (accounts are on disk).
    if (_pid > 0) _options.knobs = Control("GET", "/control/knobs");
    Stop();
    Start();
}

std::string LocalGameServer::Control(const std::string& verb, const std::string& path, const std::string& body) const {
    httplib::SSLClient client("127.0.0.1", _port);
    client.set_ca_cert_path(_caFile.c_str());
    // The certificate is checked against the server's own CA, so a control request also tests the
    // certificate the game client will meet.
    client.enable_server_certificate_verification(true);
    httplib::Headers headers{{TokenHeader, _token}};
    // Any verb other than POST and DELETE is sent as GET, and the body is used by POST alone.
    httplib::Result result = verb == "POST"     ? client.Post(path.c_str(), headers, body, "application/json")
                             : verb == "DELETE" ? client.Delete(path.c_str(), headers)
                                                : client.Get(path.c_str(), headers);
    // False here means that no HTTP answer came at all; an answer with an error status is handled
    // below.
    if (!result) throw std::runtime_error("LocalGameServer: " + path + ": " + httplib::to_string(result.error()));
    // An unknown account is an ordinary result for the caller, given as an empty string. A 404 on
    // any other path throws.
    if (result->status == 404 && path.starts_with("/control/account")) return "";
    if (result->status != 200)
        throw std::runtime_error("LocalGameServer: " + path + ": " + std::to_string(result->status) + " " +
                                 result->body);
    return result->body;
}

void LocalGameServer::PatchKnobs(const std::string& patch) { Control("POST", "/control/knobs", patch); }

void LocalGameServer::SetError(const std::string& method, int code) {
    // In a merge patch null removes a member and the others stay. Code 4 for "ping" sends
    // {"errors": {"ping": 4}}, and code 0 sends null in its place, leaving the errors of other
    // methods as they were.
    PatchKnobs("{\"errors\": {" + Quote(method) + ": " + (code == 0 ? "null" : std::to_string(code)) + "}}");
}

void LocalGameServer::SetRedirect(const std::string& pid, const std::string& host, bool always) {
    PatchKnobs("{\"redirect\": {\"pid\": " + Quote(pid) + ", \"host\": " + Quote(host) +
               ", \"always\": " + (always ? "true" : "false") + "}}");
}

void LocalGameServer::ClearRedirect() { PatchKnobs(R"({"redirect": null})"); }

void LocalGameServer::SetHang(const std::string& method, double seconds) {
    std::ostringstream value;
    value << seconds;
    // Only exactly 0 clears the entry; a negative value is sent as it is.
    PatchKnobs("{\"hang\": {" + Quote(method) + ": " + (seconds == 0 ? "null" : value.str()) + "}}");
}

void LocalGameServer::ClearHang(const std::string& method) { SetHang(method, 0); }

void LocalGameServer::ShiftClock(std::int64_t seconds) {
    PatchKnobs("{\"clockShift\": " + std::to_string(seconds) + "}");
}

void LocalGameServer::GateVersions(const std::string& appVersion, const std::string& libraryUpdateVersion,
                                   const std::string& softLibraryUpdateVersion) {
    // All three gates are sent each time, so a call that gives only the first sets the other two
    // back to empty.
    PatchKnobs("{\"appVersionV2\": " + Quote(appVersion) +
               ", \"libraryUpdateVersionV2\": " + Quote(libraryUpdateVersion) +
               ", \"softLibraryUpdateVersionV2\": " + Quote(softLibraryUpdateVersion) + "}");
}

void LocalGameServer::StartAbTest(int id, const std::string& libraryVersion, const std::string& libraryUrl,
                                  const std::string& name, const std::string& targeting) {
    // `targeting` goes in unquoted and must be valid JSON, while the other texts are quoted.
    _abTests.push_back("{\"id\": " + std::to_string(id) + ", \"library\": [{\"version\": " + Quote(libraryVersion) +
                       ", \"overrideVersion\": \"\", \"url\": " + Quote(libraryUrl) + ", \"name\": " + Quote(name) +
                       "}], \"targeting\": " + targeting + ", \"available\": true}");
    // A merge patch replaces an array as a whole, so the tests offered earlier are sent again with
    // the new one.
    std::string list;
    for (const auto& item : _abTests) list += (list.empty() ? "" : ", ") + item;
    PatchKnobs("{\"abTesting\": [" + list + "]}");
}

std::string LocalGameServer::ServeLibrary(const std::string& text, const std::string& version, bool main) {
    return Control("POST", "/control/library",
                   "{\"text\": " + Quote(text) + ", \"version\": " + Quote(version) +
                       ", \"main\": " + (main ? "true" : "false") + "}");
}

void LocalGameServer::PutStaticFile(const std::string& path, const std::string& contents) {
    // The path is encoded because it travels in the query, where a character such as & would cut
    // it short. The contents are the request body, unquoted.
    Control("POST", "/control/static?path=" + httplib::detail::encode_query_param(path), contents);
}

void LocalGameServer::PlantSave(const std::string& syncDataJson, const std::string& device,
                                const std::string& account) {
    // The save document is inserted as it stands, so text that is not JSON would spoil the whole
    // patch.
    PatchKnobs("{\"actions\": [{\"do\": \"plantSave\", \"syncData\": " + syncDataJson +
               ", \"device\": " + Quote(device) + AccountField(account) + "}]}");
}

void LocalGameServer::MarkAdministrator(const std::string& account) {
    PatchKnobs("{\"actions\": [{\"do\": \"admin\"" + AccountField(account) + "}]}");
}

void LocalGameServer::SendGift(int id, const std::string& title, const std::string& text, const std::string& drops,
                               const std::string& account) {
    // `drops` is inserted as raw JSON; title and text are quoted. The account stands beside the
    // reward, not inside it.
    PatchKnobs("{\"actions\": [{\"do\": \"gift\", \"reward\": {\"id\": " + std::to_string(id) +
               ", \"title\": " + Quote(title) + ", \"text\": " + Quote(text) + ", \"drop\": " + drops + "}" +
               AccountField(account) + "}]}");
}

std::vector<std::string> LocalGameServer::Methods() const { return Lines(Control("GET", "/control/methods")); }

std::vector<std::string> LocalGameServer::Requests() const { return Lines(Control("GET", "/control/requests")); }

std::string LocalGameServer::Account(const std::string& account) const {
    return Control("GET", "/control/account?account=" + httplib::detail::encode_query_param(account));
}

void LocalGameServer::ClearRequests() { Control("DELETE", "/control/requests"); }

}  // namespace Quorlin::Testing
