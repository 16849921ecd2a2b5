#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game::HUDDebug {

/// The console's kinds of line; asserts and exceptions are listed as errors.
enum class EConsoleType : std::int32_t { Log = 0, Assert = 1, Warning = 2, Error = 3, Exception = 4 };

/// The colours of the console's three kinds of line.
struct OutputColor {
    Core::Color Log{1, 1, 1, 1};
    Core::Color Warning{1, 0.92156863f, 0.015686275f, 1};
    Core::Color Error{1, 0, 0, 1};
};

/// One line of the console: the whole message, the part the list shows, the stack trace, and the
/// kind with its colour.
class ConsoleItem {
public:
    /// The list shows at most this many characters of a message.
    static constexpr std::size_t MESSAGE_LENGTH_LIMIT = 200;

    ConsoleItem(std::string message, std::string stackTrace, EConsoleType type, const OutputColor& colors);

    const std::string& Message() const { return _message; }
    const std::string& StripMessage() const { return _stripMessage; }
    const std::string& StackTrace() const { return _stackTrace; }
    EConsoleType Type() const { return _type; }
    Core::Color Color() const { return _color; }

private:
    std::string _message;
    std::string _stripMessage;
    std::string _stackTrace;
    EConsoleType _type;
    Core::Color _color;
};

}  // namespace Quorlin::Game::HUDDebug
