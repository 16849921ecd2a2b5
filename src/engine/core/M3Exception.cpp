/*
 * Builds the text of an engine error and logs its context on the way. The constructor gets its
 * message from `GetFullMessage`, which lets one error through per process until the flag is reset,
 * and writes level, details and replay to the log before returning.
 */
#include "engine/core/M3Exception.h"

#include <string_view>

#include "base/Log.h"
#include "engine/core/level/TypeName.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/round/BaseLevelRound.h"

namespace Quorlin::Engines {
namespace {

constexpr std::string_view SUBSEQUENT_ERROR = "M3 Subsequent error!";

// Encoding the replay may itself fail; a fixed text is returned then, so that the failure does not
// replace the error being reported.
std::string EncodedReplayOf(const Core::Ref<BaseLevelRound>& round) {
    try {
        auto held = round.Lock();
        return held ? held->GetEncodedReplay() : std::string();
    } catch (...) {
        return "failed to get replay!";
    }
}

// A replay of 500 characters gives lines of 240, 240 and 20, with only the first one tagged.
void LogReplay(const std::string& replay) {
    for (std::size_t start = 0; start < replay.size(); start += M3Exception::REPLAY_LOG_LINE_LENGTH)
        Core::Log::Info("{}{}", start == 0 ? "!REPLAY: " : "",
                        std::string_view(replay).substr(start, M3Exception::REPLAY_LOG_LINE_LENGTH));
}

}  // namespace

std::string M3Sender::TypeTitle(const std::type_info& type) { return DemangledTypeName(type); }

// A null mech leaves the title empty, so the message shows "[]".
M3Sender::M3Sender(const BaseMech* mech) {
    if (mech) _title = "m:" + mech->Name();
}

M3Sender::M3Sender(const BaseMechApi* api) {
    if (api) _title = "api";
}

M3Exception::M3Exception(const M3Sender& sender, const std::string& message, const std::string& details, int code)
    : std::runtime_error(GetFullMessage(sender, message, details)), _code(code) {}

std::string M3Exception::GetFullMessage(const M3Sender& sender, const std::string& message,
                                        const std::string& details) {
    // Thrown while the base class is being initialised, so a later error leaves as a plain
    // `std::runtime_error` that a handler for `M3Exception` does not catch.
    if (_firstErrorOccured) throw std::runtime_error(std::string(SUBSEQUENT_ERROR));
    // Set before the replay is encoded: an engine error raised in there then takes the short path
    // instead of logging again.
    _firstErrorOccured = true;
    if (!currentLevelInfo.empty()) Core::Log::Info("!LEVEL: {}", currentLevelInfo);
    if (!details.empty()) Core::Log::Info("!DETAILS: {}", details);
    if (currentLevelRound) {
        const std::string replay = EncodedReplayOf(currentLevelRound);
        if (!replay.empty()) LogReplay(replay);
    }
    return "M3 Error! [" + GetSenderTitle(sender) + "] " + message;
}

}  // namespace Quorlin::Engines
