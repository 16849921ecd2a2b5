/*
 * Checks an address against a short list of schemes and a character filter, then passes it to a
 * launcher: the installed one if there is one, otherwise a spawned desktop handler. The check
 * comes first, so a refused address reaches neither. The installed launcher lives in one
 * mutex-guarded state shared by the process, and opening works on a copy of it.
 */
#include "device/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "base/Log.h"

extern char** environ;

namespace Quorlin::Device {
namespace {

constexpr const char* HandlerProgram = "xdg-open";
constexpr std::size_t MaxUrlLength = 8192;

struct OpenerState {
    std::mutex mutex;
    UrlOpener::Launcher launcher;
};

OpenerState& GetOpenerState() {
    static OpenerState state;
    return state;
}

bool SpawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the strings' buffers, so `arguments` must stay unchanged until the spawn
    // call returns.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number, not -1. Zero means the process was created, not that
    // the handler managed to open the address.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap the handler when it ends, so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only that case is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (url.empty()) return refuse("empty address");
    if (url.size() > MaxUrlLength) return refuse("address too long");
    for (char c : url) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character; the unsigned cast keeps it acceptable.
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return refuse("address contains spaces or control characters");
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "mailto:")) {
        if (url.size() == 7) return refuse("mail address without recipient");
        return true;
    } else {
        return refuse("only http, https and mailto addresses are opened");
    }
    auto host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.front() == '@' || host.front() == ':') return refuse("address without host");
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    std::string reason;
    if (!IsAllowed(url, &reason)) {
        Core::Log::Warning("not opening '{}': {}", url.substr(0, 200), reason);
        return false;
    }
    Launcher launcher;
    {
        auto& state = GetOpenerState();
        std::lock_guard lock(state.mutex);
        // Copied so that the call below runs without the lock; a launcher may then call
        // SetLauncher itself without deadlock.
        launcher = state.launcher;
    }
    std::vector<std::string> arguments{HandlerProgram, std::string(url)};
    bool started = launcher ? launcher(arguments) : SpawnDetached(arguments);
    if (!started) Core::Log::Warning("could not start {} for '{}'", HandlerProgram, url.substr(0, 200));
    return started;
}

void UrlOpener::SetLauncher(Launcher launcher) {
    auto& state = GetOpenerState();
    std::lock_guard lock(state.mutex);
    state.launcher = std::move(launcher);
}

}  // namespace Quorlin::Device
