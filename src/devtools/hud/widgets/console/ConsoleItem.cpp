/*
 * Builds a console line once from a log message: five incoming kinds are folded into three with
 * their colours, and a shortened copy of the message is cut for the list.
 */
#include "devtools/hud/widgets/console/ConsoleItem.h"

#include <utility>

namespace Quorlin::Game::HUDDebug {
namespace {

/// The first `limit` characters of a UTF-8 text; a character is never cut in two.
std::string FirstCharacters(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        // Cuts where character limit + 1 starts. With limit 2, "aéb" reaches b at byte 3 and
        // returns the 3 bytes of "aé".
        if (starts && characters++ == limit) return text.substr(0, at);
    }
    return text;
}

}  // namespace

ConsoleItem::ConsoleItem(std::string message, std::string stackTrace, EConsoleType type, const OutputColor& colors)
    : _message(std::move(message)), _stackTrace(std::move(stackTrace)) {
    switch (type) {
        case EConsoleType::Assert:
        case EConsoleType::Error:
        case EConsoleType::Exception:
            _type = EConsoleType::Error;
            _color = colors.Error;
            break;
        case EConsoleType::Warning:
            _type = EConsoleType::Warning;
            _color = colors.Warning;
            break;
        default:
            _type = EConsoleType::Log;
            _color = colors.Log;
            break;
    }
    // Reads the member, as the parameter has been moved from.
    _stripMessage = FirstCharacters(_message, MESSAGE_LENGTH_LIMIT);
}

}  // namespace Quorlin::Game::HUDDebug
