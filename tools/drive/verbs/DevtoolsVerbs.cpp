// The developer tools' verbs: log lines of each kind, a local UDP receiver for the remote log, and
// the files the console exports into the data folder.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "device/DataFolder.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {
namespace {

/// A name or text pattern where "*" stands for any characters, everything else for itself.
std::regex Pattern(const std::string& text) {
    // The result is meant for whole-string matching: "log*.txt" turns into "log[\s\S]*\.txt",
    // where the escaped dot matches only a dot. An empty text gives a pattern that matches only an
    // empty string.
    std::string pattern;
    for (char c : text) {
        if (c == '*')
            pattern += "[\\s\\S]*";  // line ends too
        else if (std::string_view(".^$|()[]{}+?\\").find(c) != std::string_view::npos)
            pattern += std::string("\\") + c;
        else
            pattern += c;
    }
    return std::regex(pattern);
}

// `at` is the index of the optional count, and a missing word means once. Zero and negative
// numbers fall through to the same error as a word that is no number.
int Repeats(const Words& words, std::size_t at) {
    if (words.size() <= at) return 1;
    try {
        const int count = std::stoi(words[at]);
        if (count > 0) return count;
    } catch (const std::exception&) {
    }
    throw ScriptError("a count is a whole number above 0, not " + words[at]);
}

void WriteLines(Session& session, Core::LogType type, const Words& words) {
    // The count is read once, before the first write, so a bad count throws with nothing logged.
    for (int i = Repeats(words, 1); i > 0; --i) Core::Log::Write(type, words[0]);
    // One frame follows the whole batch, not one per line.
    session.Step();
}

DRIVE_VERB("log info", "log info \"TEXT\" [COUNT]", 1, 2,
           [](Session& session, const Words& words) { WriteLines(session, Core::LogType::Log, words); });
DRIVE_VERB("log warning", "log warning \"TEXT\" [COUNT]", 1, 2,
           [](Session& session, const Words& words) { WriteLines(session, Core::LogType::Warning, words); });

/// The developer's log receiver: a socket on a loopback port and the datagrams it has taken.
struct UdpListener {
    // -1 means not listening; `expect udp` tests for it before waiting.
    int socket = -1;
    std::vector<std::string> received;

    void Listen(int port) {
        // A second `udp listen` replaces the first socket and drops the datagrams taken so far.
        Close();
        // Non-blocking, because Drain reads until nothing is left and would otherwise hang the
        // frame loop on an empty queue.
        socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        // A failed socket call skips bind, and Close copes with either failure because it checks
        // the descriptor first.
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            Close();
            throw ScriptError("cannot listen on UDP port " + std::to_string(port));
        }
    }
    void Drain() {
        // Larger than the biggest UDP payload over IPv4 (65507 bytes), so no datagram is cut
        // short.
        char buffer[65536];
        // Each recv takes one datagram. A length of 0 is a valid empty datagram and is kept; a
        // negative result, as on an empty queue, ends the loop.
        for (ssize_t got; socket >= 0 && (got = ::recv(socket, buffer, sizeof buffer, 0)) >= 0;)
            received.emplace_back(buffer, static_cast<std::size_t>(got));
    }
    void Close() {
        if (socket >= 0) ::close(socket);
        socket = -1;
        received.clear();
    }
};

UdpListener& Listener() {
    // One receiver shared by both verbs, so the socket stays open from one command to the next.
    static UdpListener listener;
    return listener;
}

DRIVE_SETUP_VERB("udp listen", "udp listen PORT (a local receiver of datagrams)", 1, 1,
                 [](Session&, const Words& words) {
                     // Stays 0 when the word is no number, so the range check below reports that
                     // case as well.
                     int port = 0;
                     try {
                         port = std::stoi(words[0]);
                     } catch (const std::exception&) {
                     }
                     if (port <= 0 || port > 65535) throw ScriptError("a UDP port is 1 to 65535, not " + words[0]);
                     Listener().Listen(port);
                 });

// expect udp "TEXT": until the receiver has taken a datagram of that text ("*" any characters).
DRIVE_VERB("expect udp", "expect udp \"TEXT\" (* matches any characters)", 1, 1,
           [](Session& session, const Words& words) {
               auto& listener = Listener();
               if (listener.socket < 0) throw ScriptError("no UDP receiver: udp listen PORT first");
               auto arrived = [&listener, pattern = Pattern(words[0])] {
                   listener.Drain();
                   // Datagrams are not removed once matched: one that came before this verb
                   // counts, and the same one can satisfy a later `expect udp`.
                   for (const auto& datagram : listener.received)
                       if (std::regex_match(datagram, pattern)) return true;
                   return false;
               };
               // A datagram already taken or queued passes here without stepping a frame.
               if (arrived()) return;
               try {
                   session.StepUntil(arrived, session.WaitLimit(), "a datagram \"" + words[0] + "\"");
               } catch (const ScriptError& error) {
                   // The timeout is rethrown with what did arrive, each datagram cut to 200 bytes.
                   std::string seen;
                   for (const auto& datagram : listener.received) seen += "\n    " + datagram.substr(0, 200);
                   throw ScriptError(std::string(error.what()) + "; the receiver took " +
                                     std::to_string(listener.received.size()) + " datagrams" + seen);
               }
           });

// expect file PATTERN ["TEXT"]: a file of the data folder whose name matches the pattern ("*" any
// characters) exists, and holds the TEXT when given (a pattern too; "\n" in it is a line end).
DRIVE_SETUP_VERB("expect file", "expect file PATTERN [\"TEXT\"] (in the data folder; * matches any characters)", 1, 2,
                 [](Session&, const Words& words) {
                     const std::regex name = Pattern(words[0]);
                     std::vector<std::string> found;
                     // With an error code, a folder that cannot be opened gives an empty listing
                     // and ends in the "no file" error below.
                     std::error_code error;
                     for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder::Path(), error))
                         if (std::regex_match(entry.path().filename().string(), name))
                             found.push_back(entry.path().string());
                     if (found.empty()) throw ScriptError("no file " + words[0] + " in the data folder");
                     if (words.size() == 1) return;
                     std::string wanted;
                     for (std::size_t i = 0; i < words[1].size(); ++i) {
                         // This must happen before Pattern, which would escape the backslash and
                         // match it literally. The four characters a\nb become three; a backslash
                         // at the very end stays as it is.
                         if (words[1][i] == '\\' && i + 1 < words[1].size() && words[1][i + 1] == 'n') {
                             wanted += '\n';
                             ++i;
                         } else {
                             wanted += words[1][i];
                         }
                     }
                     const std::regex content = Pattern(wanted);
                     std::string last;
                     // One matching file is enough. If none matches, `last` holds the text of the
                     // final file read, which is the one `found.back()` names in the error.
                     for (const auto& path : found) {
                         std::ifstream file(path, std::ios::binary);
                         std::stringstream text;
                         text << file.rdbuf();
                         // The whole content has to match, so a fragment needs stars around it, as
                         // in "*done*".
                         if (std::regex_match(text.str(), content)) return;
                         last = text.str();
                     }
                     throw ScriptError("the file " + found.back() + " holds \"" + last.substr(0, 400) + "\"");
                 });

}  // namespace
}  // namespace Quorlin::Game::Drive
