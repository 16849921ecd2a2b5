#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields/Fields.h"
#include "net/server/transport/SystemData.h"

namespace Quorlin::Game {

/// The answer record of methods whose answer carries nothing but success or failure; also the
/// home of the answer envelope's parts.
struct Response {
    /// The envelope's "error" member. Texts are optional so that a member given as "" counts.
    struct ErrorData {
        std::int32_t code = 0;
        std::optional<std::string> type;
        std::optional<std::string> message;
        std::optional<std::string> meta;
        std::optional<std::vector<std::string>> stack;

        bool IsEmpty() const { return code == 0 && !type && !message && !meta && !stack; }
        void Bind(Core::Fields& fields) { FIELDS(fields, code, type, message, meta, stack); }
    };

    /// The envelope's "redirect" member: another server process to ask. A member given as ""
    /// counts (a redirect to empty host and pid goes back to the default address).
    struct RedirectData {
        std::optional<std::string> project;
        std::optional<std::string> host;
        std::optional<std::string> pid;

        bool IsEmpty() const { return !project && !host && !pid; }
        void Bind(Core::Fields& fields) { FIELDS(fields, project, host, pid); }
    };

    /// One whole answer: {"error", "redirect", "response", "system"}, each optional.
    template <class T>
    struct ResponseData {
        ErrorData error;
        RedirectData redirect;
        T response{};
        SystemData system;

        void Bind(Core::Fields& fields) { FIELDS(fields, error, redirect, response, system); }
    };

    void Bind(Core::Fields&) {}
};

/// The empty answer record of "log" and "stat.send".
struct StatResponse {
    void Bind(Core::Fields&) {}
};

}  // namespace Quorlin::Game
