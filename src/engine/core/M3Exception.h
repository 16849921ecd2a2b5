#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/Ref.h"

namespace Quorlin::Engines {

class BaseLevelRound;
class BaseMech;
class BaseMechApi;

/// Who raised an engine error, reduced to the title shown in its message: "m:" and the mech's
/// name for a mech, "api" for a mech API, a text as it stands, any other object by its ToString.
class M3Sender {
public:
    M3Sender() = default;
    M3Sender(std::nullptr_t) {}
    M3Sender(const char* text) : _title(text ? text : "") {}
    M3Sender(std::string_view text) : _title(text) {}
    M3Sender(const std::string& text) : _title(text) {}
    M3Sender(const BaseMech* mech);
    M3Sender(const BaseMechApi* api);
    /// Any other sender with a text form.
    template <class T>
    requires(!std::is_convertible_v<const T*, const BaseMech*> &&
             !std::is_convertible_v<const T*, const BaseMechApi*> && requires(const T& object) { object.ToString(); })
        M3Sender(const T* object)
        : _title(object ? std::string(object->ToString()) : std::string()) {}
    /// A sender without a text form is named by its type.
    template <class T>
    requires(std::is_class_v<T> && !std::is_convertible_v<const T*, const BaseMech*> &&
             !std::is_convertible_v<const T*, const BaseMechApi*> && !requires(const T& object) { object.ToString(); })
        M3Sender(const T* object)
        : _title(object ? TypeTitle(typeid(*object)) : std::string()) {}

    const std::string& Title() const { return _title; }

private:
    static std::string TypeTitle(const std::type_info& type);

    std::string _title;
};

/// The engine error. Only the first one of a process is built in full, with the level and the
/// current replay written to the log; every later one surfaces as "M3 Subsequent error!".
class M3Exception : public std::runtime_error {
public:
    M3Exception(const M3Sender& sender, const std::string& message, const std::string& details = {}, int code = 0);

    /// The result code given to the constructor (the level-file error code, else 0).
    int Code() const { return _code; }

    /// "M3 Error! [" + sender title + "] " + message; throws the plain "M3 Subsequent error!"
    /// once an engine error was built before in this process.
    static std::string GetFullMessage(const M3Sender& sender, const std::string& message, const std::string& details);
    static std::string GetSenderTitle(const M3Sender& sender) { return sender.Title(); }

    /// Lets tests and tools build a full engine error again; play never calls it.
    static void ResetFirstErrorForTesting() { _firstErrorOccured = false; }
    static bool FirstErrorOccured() { return _firstErrorOccured; }

    /// Set by the level screen whenever the page changes: "id{0},pg{1}" and the page round.
    static inline std::string currentLevelInfo;
    static inline Core::Ref<BaseLevelRound> currentLevelRound;
    static inline bool simplifySubsequentExceptions = true;

    /// Replay lines in the log are cut to this many characters.
    static constexpr std::size_t REPLAY_LOG_LINE_LENGTH = 240;

private:
    static inline bool _firstErrorOccured = false;
    int _code = 0;
};

}  // namespace Quorlin::Engines
