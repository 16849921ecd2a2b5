/*
 * Runs an HTTPS server on the loopback address that plays three parts on one port: a static file
 * host, a token-guarded control interface and the game's signed API. Dispatch chooses among them
 * by path. A game call is parsed and verified, logged, held if a knob says so, then redirected,
 * failed or answered through GameMethods and wrapped in an envelope. One mutex guards the knobs,
 * accounts, logs and stop flag, and a condition variable wakes the workers that wait on knobs.
 * Construct the server first, then call Bind, which writes the files clients read, then Run; Stop
 * ends the waits before it stops the HTTP server.
 */
#include "server/GameServer.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/AccountStore.h"
#include "server/AtomicFile.h"
#include "server/Certificates.h"
#include "server/GameMethods.h"
#include "server/Knobs.h"
#include "server/ServerSettings.h"
#include "server/StaticPath.h"

namespace Quorlin::Server {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

// Serves both as the address to bind and as the one peer address the pre-routing handler lets
// through.
constexpr const char* Loopback = "127.0.0.1";
constexpr const char* JsonType = "application/json; charset=utf-8";
constexpr const char* StaticPrefix = "/static/";
constexpr const char* ControlPrefix = "/control/";
constexpr const char* LogUploadPath = "/log.txt";
/// Where the last log put on LogUploadPath is kept, in the data folder.
constexpr const char* LogUploadFile = "uploaded-log.txt";
// Carries the control token; every control verb but "health" asks for it.
constexpr const char* TokenHeader = "X-Lumora-Control";
constexpr const char* TokenFile = "control.token";
constexpr const char* AccountsFile = "accounts.json";
constexpr const char* ClientConfigFile = "client-config.json";
constexpr const char* TlsFolder = "tls";
// The form field whose value Record leaves blank in the request log.
constexpr const char* CredentialField = "purchaseToken";
constexpr const char* RedirectPid = "2";
// Each byte becomes two hex digits, so the token is 32 characters long.
constexpr std::size_t TokenBytes = 16;
// A held answer or a paced download keeps its worker for as long as it waits, so this also bounds
// how many can wait at once.
constexpr std::size_t Workers = 32;
constexpr std::size_t MaxPayload = 64u << 20;
// Applies to the request log and to the list of answered methods, each on its own.
constexpr std::size_t MaxLoggedRequests = 2000;
constexpr std::size_t MaxLoggedValue = 64u << 10;
// The most a static file sends per provider call. The buffer lives on the worker's stack, so a
// much larger value would strain it.
constexpr std::size_t StaticChunk = 64u << 10;
// An idle connection also occupies a worker, so it is let go after a short time.
constexpr int KeepAliveSeconds = 2;
/// A held answer is released after this long whatever the knob says, so no worker is lost.
constexpr auto MaxHold = std::chrono::minutes(5);
constexpr auto DownloadStep = std::chrono::milliseconds(100);  ///< how often paced downloads send
constexpr int HttpNoContent = 204, HttpBadRequest = 400, HttpForbidden = 403, HttpNotFound = 404, HttpUnavailable = 503;

// Uses the system clock because the result is a date sent to clients. Durations and waits use the
// steady Clock, which does not jump when the system time is set.
std::int64_t WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Throws when the random source fails, so a predictable token is not handed out. The byte 0xA7
// gives "a7".
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1) throw std::runtime_error("no random bytes");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : data) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

// CRYPTO_memcmp takes the same time wherever the texts differ. It needs equal lengths, hence the
// size test before it.
bool SameSecret(const std::string& given, const std::string& expected) {
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// Empty parts are skipped, so leading, doubled and trailing slashes do not count: "/a-b//ping/"
// gives "a-b" and "ping".
std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

/// The POST fields of a call: a url-encoded body or a multipart form. First value wins.
std::map<std::string, std::string> FormOf(const httplib::Request& request) {
    std::map<std::string, std::string> form;
    // emplace leaves an existing name alone, and that is what makes the first value win, here and
    // in the loop below.
    for (const auto& [name, part] : request.files) form.emplace(name, part.content);
    if (!request.is_multipart_form_data() && !request.body.empty()) {
        std::string_view body = request.body;
        std::size_t start = 0;
        while (start <= body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string_view::npos) end = body.size();
            std::string_view pair = body.substr(start, end - start);
            // A pair without "=" is a name with an empty value: "a=1&b&a=2" gives a = "1" and b =
            // "".
            std::size_t equals = pair.find('=');
            auto name = RequestSigner::Decode(pair.substr(0, equals), true);
            auto value = RequestSigner::Decode(equals == std::string_view::npos ? "" : pair.substr(equals + 1), true);
            // A pair whose name or value cannot be decoded is left out, and the rest of the form
            // is still read.
            if (name && value && !name->empty()) form.emplace(std::move(*name), std::move(*value));
            start = end + 1;
        }
    }
    return form;
}

/// Whether a text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell the length. A continuation byte in lead position
        // (10xxxxxx) or a byte from 0xF8 up gives 0 and ends the check.
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC.
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest value that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

/// Every text of a call goes into JSON (answers, the log, the account file), so all must be UTF-8.
bool AllUtf8(const Call& call) {
    // The raw authvars text is checked here, which covers the platformId, locale and platformName
    // read from it later.
    if (!IsUtf8(call.method) || !IsUtf8(call.project) || !IsUtf8(call.pid) || !IsUtf8(call.query.authvars))
        return false;
    for (const auto& [name, value] : call.query.args)
        if (!IsUtf8(name) || !IsUtf8(value)) return false;
    for (const auto& [name, value] : call.form)
        if (!IsUtf8(name) || !IsUtf8(value)) return false;
    return true;
}

std::string ContentType(const std::filesystem::path& file) {
    auto extension = file.extension().string();
    if (extension == ".json") return JsonType;
    if (extension == ".txt") return "text/plain; charset=utf-8";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

// State behind GameServer. The mutex guards the knobs, accounts, both logs and the stop flag;
// methods with "Locked" in their names, and those that call Now(), expect it to be held. `methods`
// keeps references to `accounts`, `knobs` and `settings`, so it must stay declared after them:
// members are built in order and destroyed in reverse.
struct GameServer::Impl {
    ServerSettings settings;
    Certificates::Files tls;
    // Null until Bind makes it; Stop tests for that.
    std::unique_ptr<httplib::SSLServer> http;
    std::mutex mutex;
    // Signalled by a knob patch and by Stop; Hold and PaceDownload wait on it.
    std::condition_variable knobsChanged;
    Knobs knobs;
    AccountStore accounts;
    GameMethods methods;
    // Holds badly signed calls too, each marked by its "signed" member.
    std::deque<std::string> requests;  ///< JSON lines
    std::deque<std::string> answered;  ///< methods of answered signed calls
    std::string token;
    std::filesystem::file_time_type knobFileTime{};
    // Tells "not seen yet" apart from a file whose time happens to equal the default value.
    bool knobFileSeen = false;
    bool stopping = false;
    int port = 0;

    explicit Impl(const ServerSettings& given)
        : settings(given),
          tls(Certificates::Ensure(given.dataFolder / TlsFolder)),
          accounts(given.dataFolder / AccountsFile),
          methods(accounts, knobs, settings) {}

    std::string Host() const { return std::string(Loopback) + ":" + std::to_string(port); }
    // The shift is in seconds and the clock in milliseconds: a shift of 3600 moves the time
    // 3,600,000 ms ahead.
    std::int64_t Now() const { return WallMs() + knobs.ClockShiftSeconds() * 1000; }

    // Knobs -----------------------------------------------------------------------------------
    /// A patch is taken whole or not at all: its actions are checked before the knobs change.
    std::string PatchLocked(const std::string& patch) {
        json parsed = json::parse(patch, nullptr, false);
        if (parsed.is_object() && parsed.contains("actions"))
            if (auto error = accounts.Check(parsed["actions"].dump(), Now()); !error.empty()) return error;
        std::string actions, error;
        if (!knobs.Patch(patch, &actions, &error)) return error;
        // The time is read after the patch, so a clock shift in the same patch already counts for
        // its actions. The check above still used the clock from before.
        if (!actions.empty()) error = accounts.Apply(actions, Now());
        // Wakes held answers and downloads so that they look at the new knobs at once instead of
        // sleeping to their old deadline.
        knobsChanged.notify_all();
        return error;
    }

    /// Re-reads the knob file when it appeared or changed since the last look.
    void CheckKnobFile() {
        std::error_code error;
        auto path = settings.KnobFile();
        auto time = std::filesystem::last_write_time(path, error);
        // A missing file reports an error and ends here. Deleting the file therefore leaves the
        // knobs as they were and does not reset them.
        if (error || (knobFileSeen && time == knobFileTime)) return;
        knobFileSeen = true;
        // Noted before the file is read, so a faulty file is reported once and not again on every
        // request until it changes.
        knobFileTime = time;
        auto text = AtomicFile::Read(path);
        if (!text) return;
        if (auto fault = PatchLocked(*text); !fault.empty())
            std::cerr << "lumora-server: " << path.string() << ": " << fault << "\n";
    }

    // Envelope --------------------------------------------------------------------------------
    json System(const std::string& pid, Clock::time_point started) const {
        std::string_view text = pid.empty() ? std::string_view(GameMethods::DefaultPid) : std::string_view(pid);
        int number = 0;  // a process id that is not a number reads as 0
        std::from_chars(text.data(), text.data() + text.size(), number);
        // Milliseconds with a fraction since the call arrived, time spent on hold included.
        double generation = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        return {{"host", Host()}, {"pid", number}, {"time", Now()}, {"generation", generation}, {"origin", ""}};
    }

    void Send(httplib::Response& response, int status, const json& envelope) {
        response.status = status;
        response.set_content(envelope.dump(), JsonType);
    }

    // Sets the HTTP status apart from the error code, because most game errors travel as HTTP 200
    // with the code in the envelope.
    void SendError(httplib::Response& response, int status, int code, const std::string& message,
                   const std::string& pid, Clock::time_point started) {
        Send(response, status,
             {{"error",
               {{"code", code}, {"type", "server"}, {"message", message}, {"meta", ""}, {"stack", json::array()}}},
              {"system", System(pid, started)}});
    }

    // Request log -----------------------------------------------------------------------------
    void Record(const Call& call, bool signedOk) {
        // Written as an array of pairs and not as an object, which would keep one value per name
        // and lose the order.
        json args = json::array();
        for (const auto& [name, value] : call.query.args) args.push_back({name, value});
        json form = json::object();
        for (const auto& [name, value] : call.form)
            form[name] = name == CredentialField         ? ""
                         : value.size() > MaxLoggedValue ? value.substr(0, MaxLoggedValue)
                                                         : value;
        requests.push_back(json{
            {"method", call.method},
            {"args", std::move(args)},
            {"form", std::move(form)},
            {"signed", signedOk},
            {"time", call.nowMs},
            {"platformId", call.platformId},
            {"platformName", call.platformName},
            {"locale", call.locale},
            {"pid", call.pid}}.dump());
        // The oldest line goes as the 2001st arrives.
        if (requests.size() > MaxLoggedRequests) requests.pop_front();
    }

    // Game calls ------------------------------------------------------------------------------
    /// Waits while the method's hang knob holds; false when the server is stopping.
    bool Hold(std::unique_lock<std::mutex>& lock, const std::string& method, Clock::time_point arrived) {
        // Counted from the arrival and not from now, so waking up and waiting again does not
        // lengthen the hold.
        auto limit = arrived + MaxHold;
        while (!stopping) {
            // Read anew in each round, since a patch may have changed it. 0 lets the call go, a
            // negative value holds it up to the limit, and a positive one counts seconds from
            // arrival: at 2.5, a call that arrived 1 second ago waits 1.5 more.
            double seconds = knobs.HangFor(method);
            if (seconds == 0) return true;
            auto until = seconds < 0 ? limit
                                     : std::min(limit, arrived + std::chrono::duration_cast<Clock::duration>(
                                                                     std::chrono::duration<double>(seconds)));
            if (Clock::now() >= until) return true;
            // The wait gives up the mutex, so other calls and the patch that ends the hold can get
            // through. An early wake-up does no harm, because the loop checks everything again.
            knobsChanged.wait_until(lock, until);
        }
        return false;
    }

    bool ReadAuthvars(Call& call) {
        json authvars = json::parse(call.query.authvars, nullptr, false);
        if (!authvars.is_object()) return false;
        for (auto [key, into] : {std::pair{"platformId", &call.platformId}, std::pair{"locale", &call.locale},
                                 std::pair{"platformName", &call.platformName}}) {
            auto found = authvars.find(key);
            // A missing member leaves its text empty and is accepted; a member of another type
            // makes the authvars unreadable as a whole.
            if (found == authvars.end()) continue;
            if (!found->is_string()) return false;
            *into = found->get<std::string>();
        }
        return true;
    }

    /// Reads the address and the form of a call; answers and gives nothing when it is unreadable.
    std::optional<Call> ReadCall(const httplib::Request& request, httplib::Response& response, std::string_view path,
                                 std::string_view query, Clock::time_point started) {
        auto parts = PathParts(path);
        // Accepts "/project-suffix/method" and "/project-suffix/pid/method". Other shapes get a
        // bare 404 without an envelope, because Dispatch sends every unrecognised address here.
        if (parts.size() < 2 || parts.size() > 3 || parts[0].find('-') == std::string::npos) {
            response.status = HttpNotFound;
            return std::nullopt;
        }
        Call call;
        // Cuts at the last hyphen, so a project may contain hyphens itself: "my-game-live" gives
        // "my-game".
        call.project = parts[0].substr(0, parts[0].rfind('-'));
        call.method = parts.back();
        if (parts.size() == 3) call.pid = parts[1];
        std::string fault;
        auto parsed = RequestSigner::Parse(query, &fault);
        if (parsed) {
            call.query = std::move(*parsed);
            call.form = FormOf(request);
            if (AllUtf8(call)) return call;
            fault = "a text that is not UTF-8";
            // The pid may be the very text that failed, so the answer falls back to the default
            // process.
            call.pid.clear();
        }
        // Taken for the refusal alone: the reading above touches no shared state. HandleGame takes
        // the mutex itself after this returns, so it must be free again by then.
        std::lock_guard lock(mutex);  // the answer reads the clock knob
        SendError(response, HttpBadRequest, ServerError::BadSignature,
                  "Invalid request: " + (IsUtf8(fault) ? fault : "unreadable"), call.pid, started);
        return std::nullopt;
    }

    void HandleGame(const httplib::Request& request, httplib::Response& response, std::string_view path,
                    std::string_view query) {
        auto started = Clock::now();
        auto call = ReadCall(request, response, path, query, started);
        if (!call) return;
        bool authvarsOk = ReadAuthvars(*call);
        // Checked before the mutex is taken, as it needs just the call and the fixed signing key.
        // Unreadable authvars skip the check and count as unsigned.
        bool signedOk = authvarsOk && RequestSigner::Verify(call->query, settings.signingKey);

        std::unique_lock lock(mutex);
        // Comes before the clock is read, so a changed knob file already applies to this call, its
        // clock shift included.
        CheckKnobFile();
        call->host = Host();
        call->nowMs = Now();
        // Logged before the refusal, so badly signed calls appear in the log as well. Calls that
        // ReadCall turned down do not.
        Record(*call, signedOk);
        if (!signedOk)
            return SendError(response, HttpForbidden, ServerError::BadSignature,
                             authvarsOk ? ServerError::Message(ServerError::BadSignature) : "Invalid authvars",
                             call->pid, started);
        // Gives up the mutex while it waits, so knobs and accounts may have changed by the time it
        // returns. False means the server is stopping, and the call ends with 503.
        if (!Hold(lock, call->method, started)) {
            response.status = HttpUnavailable;
            return;
        }
        // Read again because the hold may have taken minutes or ended with a new clock shift. The
        // log keeps the arrival time.
        call->nowMs = Now();
        // Decided before the method runs, so a redirected call changes no account and is not
        // listed as answered.
        if (auto redirect = knobs.RedirectTo(); redirect && (redirect->always || call->pid != redirect->pid))
            return SendRedirect(response, *call, *redirect, started);
        Reply reply;
        // An error asked for by a knob replaces the method, so the account stays untouched, yet
        // the call still counts as answered.
        if (int code = knobs.ErrorFor(call->method); code != 0)
            reply = Reply::Error(code, ServerError::Message(code));
        else
            reply = methods.Answer(*call);
        answered.push_back(call->method);
        if (answered.size() > MaxLoggedRequests) answered.pop_front();
        if (reply.error != 0) return SendError(response, 200, reply.error, reply.message, call->pid, started);
        // The reply is JSON text, parsed so that it nests in the envelope as an object.
        Send(response, 200, {{"response", json::parse(reply.response)}, {"system", System(call->pid, started)}});
    }

    void SendRedirect(httplib::Response& response, const Call& call, const Knobs::Redirect& redirect,
                      Clock::time_point started) {
        // With "always" and the pid "2", a caller at "2" is sent to "21", and from there back to
        // "2".
        std::string pid = redirect.pid.empty() ? RedirectPid : redirect.pid;
        // "always" flips between two processes, so the caller never lands where it is sent.
        if (redirect.always && call.pid == pid) pid += "1";
        Send(response, 200,
             {{"redirect",
               {{"project", call.project}, {"host", redirect.host.empty() ? Host() : redirect.host}, {"pid", pid}}},
              {"system", System(call.pid, started)}});
    }

    // Static host -----------------------------------------------------------------------------
    void HandleStatic(httplib::Response& response, std::string_view path) {
        std::vector<std::filesystem::path> folders{settings.OwnStaticFolder()};
        folders.insert(folders.end(), settings.staticFolders.begin(), settings.staticFolders.end());
        auto found = StaticPath::Resolve(folders, path);
        if (found.verdict == StaticPath::Verdict::Refused) {
            response.status = HttpForbidden;
            response.set_content("refused: " + found.reason, "text/plain");
            return;
        }
        std::error_code error;
        // The size is asked for only when a file was found. It becomes the length announced to the
        // client, so it must be known before streaming starts.
        auto size = found.verdict == StaticPath::Verdict::Found ? std::filesystem::file_size(found.file, error) : 0;
        // Shared because the provider below runs after this function has returned, and because a
        // std::function needs captures it can copy, which a stream is not.
        auto file = std::make_shared<std::ifstream>(found.file, std::ios::binary);
        if (found.verdict != StaticPath::Verdict::Found || error || !*file) {
            response.status = HttpNotFound;
            return;
        }
        // Streamed in pieces: bundles run to megabytes, and the game fetches many at once.
        auto arrived = Clock::now();
        // The HTTP library calls the provider again and again with the next offset until `size`
        // bytes are out; returning false breaks off the transfer. The provider takes the mutex in
        // PaceDownload, so it must not be run with the mutex held.
        response.set_content_provider(
            size, ContentType(found.file),
            [this, file, arrived](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                std::array<char, StaticChunk> chunk{};
                std::size_t piece = PaceDownload(std::min(length, chunk.size()), arrived);
                if (piece == 0) return false;
                // Seeks each time, since a range request may start anywhere in the file.
                file->seekg(static_cast<std::streamoff>(offset));
                file->read(chunk.data(), static_cast<std::streamsize>(piece));
                auto got = file->gcount();
                // A short read sends what it got, and the next call goes on from there. Reading
                // nothing, as when the file has shrunk, ends the transfer.
                return got > 0 && sink.write(chunk.data(), static_cast<std::size_t>(got));
            });
    }

    /// How many of `wanted` bytes of a static file go out now, after waiting while the
    /// "downloads" knob holds them (five minutes at most) and for the next step of its rate; 0
    /// when the server is stopping.
    std::size_t PaceDownload(std::size_t wanted, Clock::time_point arrived) {
        std::unique_lock lock(mutex);
        while (!stopping) {
            // Looks at the file itself, so a hold written there can be lifted while no other
            // request comes in.
            CheckKnobFile();
            if (!knobs.DownloadsHeld() || Clock::now() >= arrived + MaxHold) break;
            // Wakes at least every 100 ms, because an edit of the knob file signals nobody.
            knobsChanged.wait_for(lock, DownloadStep);
        }
        if (stopping) return 0;
        // Bytes per second for each download on its own; 0 or less means no pacing.
        double rate = knobs.DownloadRate();
        if (rate <= 0) return wanted;
        // A step's share of the rate; a changed knob ends the step early.
        knobsChanged.wait_for(lock, DownloadStep);
        // At 200,000 bytes per second a step sends 20,000. The share is capped by `wanted`, at
        // most 64 KB, and is at least 1: a rate of 5 gives 0 after rounding down, and 0 would end
        // the download.
        auto share = static_cast<std::size_t>(rate * std::chrono::duration<double>(DownloadStep).count());
        return stopping ? 0 : std::clamp<std::size_t>(share, 1, wanted);
    }

    // Control ---------------------------------------------------------------------------------
    void HandleControl(const httplib::Request& request, httplib::Response& response, const std::string& verb) {
        // Answered before the token check and without the mutex, so it works for a caller that has
        // no token yet and while other requests are busy.
        if (verb == "health") return response.set_content("ok", "text/plain");
        if (!SameSecret(request.get_header_value(TokenHeader), token)) {
            response.status = HttpForbidden;
            return;
        }
        std::unique_lock lock(mutex);
        CheckKnobFile();
        bool post = request.method == "POST";
        if (verb == "knobs") {
            if (post) {
                // A POST that succeeds falls through to the same answer as a GET: the knobs as
                // they now stand.
                if (auto fault = PatchLocked(request.body); !fault.empty()) return Refuse(response, fault);
            }
            return response.set_content(knobs.Json(), JsonType);
        }
        if (verb == "methods") return response.set_content(Lines(answered), "text/plain");
        if (verb == "requests") {
            // Clears both lists together, so "methods" and "requests" start again from the same
            // moment. The answer is then empty.
            if (request.method == "DELETE") {
                requests.clear();
                answered.clear();
            }
            return response.set_content(Lines(requests), "text/plain");
        }
        if (verb == "account") {
            std::string found = accounts.Describe(request.get_param_value("account"));
            // An account that is not found gives 404 with an empty body.
            if (found.empty()) response.status = HttpNotFound;
            return response.set_content(found, JsonType);
        }
        if (verb == "static" && post) return PutStatic(response, request.get_param_value("path"), request.body);
        if (verb == "library" && post) return ServeLibrary(response, request.body);
        // Reached by unknown verbs and by "static" or "library" sent with another method than
        // POST.
        response.status = HttpNotFound;
    }

    // Each entry ends with a line break, the last one too; an empty list gives an empty text.
    static std::string Lines(const std::deque<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    static void Refuse(httplib::Response& response, const std::string& why) {
        response.status = HttpBadRequest;
        response.set_content(why, "text/plain");
    }

    void PutStatic(httplib::Response& response, const std::string& path, const std::string& contents) {
        // The path comes from the request, so it is reduced to a relative one inside the static
        // folder before anything is written.
        auto relative = StaticPath::SafeRelative(path);
        if (!relative) return Refuse(response, "refused path: " + path);
        auto file = settings.OwnStaticFolder() / *relative;
        // The path may name subfolders that do not exist yet.
        std::filesystem::create_directories(file.parent_path());
        AtomicFile::Write(file, contents);
        response.set_content(relative->generic_string(), "text/plain");
    }

    /// {"text": library JSON, "version": "...", "main": true}: the file goes to the static
    /// host under a name made from its digest and becomes the current (and main) library.
    void ServeLibrary(httplib::Response& response, const std::string& body) {
        json order = json::parse(body, nullptr, false);
        // Missing members read as null, so absent and wrongly typed ones are refused alike before
        // a file is written.
        if (!order.is_object() || !order.value("text", json()).is_string() ||
            !order.value("version", json()).is_string())
            return Refuse(response, "library: needs \"text\" and \"version\" texts");
        response.set_content(ServeLibraryLocked(order["text"], order["version"], order.value("main", true)),
                             "text/plain");
    }

    // Expects the mutex held, as both of its callers do, because it ends in a knob patch.
    std::string ServeLibraryLocked(const std::string& text, const std::string& version, bool main) {
        constexpr std::size_t DigestChars = 12;
        // The name follows from the text: the same library gets the same address again, and a
        // changed one gets a new address.
        std::string url = "libraries/Library_" + RequestSigner::Md5Hex(text).substr(0, DigestChars) + ".json";
        auto file = settings.OwnStaticFolder() / url;
        std::filesystem::create_directories(file.parent_path());
        // Written before the patch, so the knobs do not name a file that is not there yet.
        AtomicFile::Write(file, text);
        json entry{{"version", version}, {"url", url}};
        json patch{{"library", {{"current", entry}}}};
        if (main) patch["library"]["main"] = entry;
        PatchLocked(patch.dump());
        return url;
    }

    // Routing ---------------------------------------------------------------------------------
    void Dispatch(const httplib::Request& request, httplib::Response& response) {
        // Works on the raw target and not on the decoded path: the query goes to RequestSigner as
        // it was sent, which decodes it itself.
        std::string_view target = request.target;
        std::size_t question = target.find('?');
        std::string_view path = target.substr(0, question);
        std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
        if (path.starts_with(StaticPrefix))
            return HandleStatic(response, path.substr(std::string_view(StaticPrefix).size()));
        if (path.starts_with(ControlPrefix))
            return HandleControl(request, response, std::string(path.substr(std::string_view(ControlPrefix).size())));
        if (path == "/market") return response.set_content("The store page of the game.", "text/plain");
        if (path == "/online") {
            response.status = HttpNoContent;  // the game's online check: any answer means online
            return;
        }
        // Whatever matched nothing above counts as a game call; ReadCall turns away addresses of
        // the wrong shape.
        HandleGame(request, response, path, query);
    }
};

GameServer::GameServer(const ServerSettings& settings) {
    // Made before Impl, whose constructor puts the certificates and the account file below the
    // data folder.
    std::filesystem::create_directories(settings.dataFolder);
    std::filesystem::create_directories(settings.dataFolder / "static");
    _impl = std::make_unique<Impl>(settings);
    std::lock_guard lock(_impl->mutex);
    // Applies an existing knob file before the first request. No other thread runs yet; the lock
    // keeps to the rule that knobs change under the mutex.
    _impl->CheckKnobFile();
}

// Defaulted here and not in the header, because destroying the pointer needs the complete Impl.
GameServer::~GameServer() = default;

// Gives an empty text on success and otherwise the reason the patch was not taken.
std::string GameServer::PatchKnobs(const std::string& patch) {
    std::lock_guard lock(_impl->mutex);
    return _impl->PatchLocked(patch);
}

std::string GameServer::ServeLibrary(const std::string& text, const std::string& version, bool main) {
    std::lock_guard lock(_impl->mutex);
    return _impl->ServeLibraryLocked(text, version, main);
}

// Sets up the HTTPS server, takes the port and writes the files clients need, then returns the
// port. Connections are accepted only once Run is called. Throws when the certificate cannot be
// loaded or the port cannot be had.
int GameServer::Bind() {
    auto& impl = *_impl;
    impl.http = std::make_unique<httplib::SSLServer>(impl.tls.certificate.c_str(), impl.tls.key.c_str());
    if (!impl.http->is_valid()) throw std::runtime_error("cannot load the server certificate");
    // The HTTP library takes ownership of the pool and deletes it.
    impl.http->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    impl.http->set_payload_max_length(MaxPayload);
    impl.http->set_keep_alive_timeout(KeepAliveSeconds);
    // An answer goes out as its head and then its body: with Nagle's rule the body waits for the
    // client's delayed acknowledgement of the head, some 40 ms on every request and handshake.
    impl.http->set_tcp_nodelay(true);
    impl.http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // Bound to loopback already; a peer from elsewhere is refused all the same.
        if (request.remote_addr == Loopback) return httplib::Server::HandlerResponse::Unhandled;
        response.status = HttpForbidden;
        return httplib::Server::HandlerResponse::Handled;
    });
    auto handler = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.Dispatch(request, response);
    };
    impl.http->Get(".*", handler);
    // The body is read here rather than by the HTTP library, which refuses url-encoded forms above
    // 8 KB: a telemetry batch or a late-game save is larger than that.
    impl.http->Post(".*", [&impl](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
        // The request is const and arrives without its body, so a copy is filled in and passed on.
        // After that, FormOf reads it like any other request.
        httplib::Request whole = request;
        if (request.is_multipart_form_data()) {
            auto part = whole.files.end();  // the part whose content arrives now
            reader(
                [&whole, &part](const httplib::MultipartFormData& header) {
                    // The files are a multimap, so the iterator stays valid as more parts arrive,
                    // and repeated names are kept in order of arrival.
                    part = whole.files.emplace(header.name, header);
                    return true;
                },
                [&whole, &part](const char* data, std::size_t length) {
                    // Content before the first part header has nowhere to go, so reading stops.
                    if (part == whole.files.end()) return false;
                    part->second.content.append(data, length);
                    return true;
                });
        } else {
            reader([&whole](const char* data, std::size_t length) {
                whole.body.append(data, length);
                return true;
            });
        }
        impl.Dispatch(whole, response);
    });
    // Needed for the control verb that clears the request log.
    impl.http->Delete(".*", handler);
    // The developer console's log export from an iPhone build: the body is kept as it came.
    impl.http->Put(std::string(LogUploadPath), [&impl](const httplib::Request& request, httplib::Response& response) {
        // Each upload replaces the one before.
        AtomicFile::Write(impl.settings.dataFolder / LogUploadFile, request.body);
        response.status = HttpNoContent;
    });
    // Turns whatever a handler throws, a failed file write for example, into a 500 with plain
    // text, so one bad request does not end the server.
    impl.http->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, const std::exception_ptr& error) {
            std::string text = "internal error";
            try {
                if (error) std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                text = exception.what();
            } catch (...) {
            }
            std::cerr << "lumora-server: " << text << "\n";
            response.status = 500;
            response.set_content(text, "text/plain");
        });
    // Port 0 lets the system choose a free one. Both ways give -1 on failure, which the check
    // below turns into an exception.
    impl.port = impl.settings.port == 0
                    ? impl.http->bind_to_any_port(Loopback)
                    : (impl.http->bind_to_port(Loopback, impl.settings.port) ? impl.settings.port : -1);
    if (impl.port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(impl.settings.port));
    // New at every Bind, and in place before Run accepts the first connection, so no control
    // request is compared with an empty token.
    impl.token = RandomHex(TokenBytes);
    AtomicFile::Write(impl.settings.dataFolder / TokenFile, impl.token, AtomicFile::Private);
    // The CA path is made absolute because the client may run in another folder.
    json clientConfig{{"host", impl.Host()},
                      {"caFile", std::filesystem::absolute(impl.tls.caCertificate).string()},
                      {"staticHost", "https://" + impl.Host() + "/static"}};
    AtomicFile::Write(impl.settings.dataFolder / ClientConfigFile, clientConfig.dump(2) + "\n");
    // The port file comes last: whoever waits for it finds everything else in place.
    if (!impl.settings.portFile.empty()) AtomicFile::Write(impl.settings.portFile, std::to_string(impl.port));
    return impl.port;
}

// Blocks until Stop is called. Bind must have succeeded before, since it creates the server used
// here.
void GameServer::Run() { _impl->http->listen_after_bind(); }

void GameServer::Stop() {
    {
        // The flag is set under the mutex: otherwise a worker could test it, miss the signal and
        // then sleep on to its deadline.
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
        _impl->knobsChanged.notify_all();
    }
    // Called with the mutex released, so the woken workers can take it and finish. Before Bind
    // there is no server to stop.
    if (_impl->http) _impl->http->stop();
}

}  // namespace Quorlin::Server
