#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quorlin::Server {

/// What tests and scenarios make the server do: one JSON object, changed by merge patches
/// (RFC 7386) from the command line, the knob file and the control endpoint. A patch may also
/// carry "actions" (account changes), which are handed back to run and never kept.
///
///     {"errors": {"sync.getData": 4}, "hang": {"*": -1}, "redirect": {"pid": "2"},
///      "downloads": {"hold": true, "rate": 50}, "clockShift": 3600, "appVersionV2": "9.0", "abTesting": [...],
///      "library": {"current": {"version": "2", "url": "libraries/x.json"}}}
class Knobs {
public:
    /// "*" in "errors" and "hang" stands for every method.
    static constexpr std::string_view AnyMethod = "*";

    struct Redirect {
        std::string pid;
        std::string host;  ///< empty: this server
        bool always = false;
    };

    Knobs();
    ~Knobs();
    Knobs(const Knobs&) = delete;
    Knobs& operator=(const Knobs&) = delete;

    /// Applies a patch (a JSON object). Its "actions" array, when present, goes to `actions` as
    /// JSON text. On a malformed patch nothing changes and `error` says why.
    bool Patch(std::string_view patch, std::string* actions, std::string* error);
    std::string Json() const;

    /// The server error to answer the method with, 0 for none.
    int ErrorFor(const std::string& method) const;
    /// Seconds to hold the method's answers: 0 none, below 0 until the knob changes.
    double HangFor(const std::string& method) const;
    std::optional<Redirect> RedirectTo() const;
    /// The static host's files ("downloads": {"hold": true, "rate": BYTES_PER_SECOND}): held
    /// answers send no body until the knob lets them go; a rate above 0 paces the rest.
    bool DownloadsHeld() const;
    double DownloadRate() const;
    std::int64_t ClockShiftSeconds() const;
    /// A text knob ("appVersionV2", "marketUrl", "country" ...), `fallback` when unset.
    std::string Text(const std::string& key, const std::string& fallback = "") const;
    double Number(const std::string& key, double fallback) const;
    /// A knob as JSON text ("abTesting", "library"), "null" when unset.
    std::string Value(const std::string& key) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Quorlin::Server
