/*
 * Fills an error report with player, screen, memory and last-request data, and supplies the hooks
 * for sending and storing reports. PerformAddErrorMessage builds the record on the spot from
 * global state; Sender picks the override when one is set, else the "log" request. The
 * stored-value methods work on the game's preferences and do nothing until GameStorageController
 * is initialized. ForceSendLogForm builds its record the same way but hands it directly to
 * LogRequest, past Sender.
 */
#include "net/errors/DebugLogger.h"

#include <fstream>
#include <limits>

#include "device/KeyValueStore.h"
#include "framework/game/TimeUtil.h"
#include "framework/online/InternetChecker.h"
#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "net/errors/ErrorReportPorts.h"
#include "net/server/GameRequestController.h"
#include "net/server/methods/LogRequest.h"
#include "player/GameStorageController.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Debugging {

STAGE_REGISTER(DebugLogger);

namespace {

Core::Debugging::Logger::ReportSender& OverriddenSender() {
    static Core::Debugging::Logger::ReportSender sender;
    return sender;
}

// The "log" request: the answer's success flag tells whether the server took the report.
bool SendLogRequest(const std::string& index, const std::string& type, const std::string& doc,
                    Core::Callback<void(bool)> onAnswer) {
    auto process = LogRequest::Send(index, type, doc, GameRequestController::GetOnServerErrorAction());
    // Without a process no handler is attached, so onAnswer does not run and the false result is
    // the only answer.
    if (!process) return false;
    process->Handle(Core::Callback<void(RequestResult<StatResponse>)>::Unowned(
        [onAnswer](const RequestResult<StatResponse>& result) { onAnswer(result.isSuccess); }));
    return true;
}

// Resident memory of the process, in bytes, capped to 32 bits.
std::uint32_t UsedMemory() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0, resident = 0;
    // The second number is the resident page count. Zero stands for unknown, as on a system
    // without this file.
    if (!(statm >> pages >> resident)) return 0;
    constexpr std::uint64_t kPageBytes = 4096;
    const std::uint64_t bytes = resident * kPageBytes;
    constexpr std::uint64_t kCap = std::numeric_limits<std::uint32_t>::max();
    // 1000 pages give 4096000 bytes; 1048576 pages give 4294967296, one above the cap, and are
    // reported as 4294967295.
    return static_cast<std::uint32_t>(bytes > kCap ? kCap : bytes);
}

}  // namespace

void DebugLogger::OverrideSender(Core::Debugging::Logger::ReportSender sender) {
    OverriddenSender() = std::move(sender);
}

Core::Debugging::Logger::ReportSender DebugLogger::Sender() const {
    if (OverriddenSender()) return OverriddenSender();
    return &SendLogRequest;
}

std::string DebugLogger::CurrentVersion() const { return Core::OperatingSystem::GameVersion(); }

// The prefix goes only when text follows it. "[12.34s] Boom" has its bracket at 7 and a space at
// 8, so the result starts at 9: "Boom"; "[12.34s]Boom" gives the same. "[12.34s]" alone comes back
// whole, as does a line with no closing bracket, so a message is not stripped down to nothing.
std::string DebugLogger::StripPrefix(const std::string& message) {
    if (message.empty() || message[0] != '[') return message;
    const auto close = message.find(']', 1);
    if (close == std::string::npos) return message;
    if (close + 1 >= message.size()) return message;
    if (message[close + 1] != ' ') return message.substr(close + 1);
    if (close + 2 < message.size()) return message.substr(close + 2);
    return message;
}

GameLogForm DebugLogger::PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                                const std::string& type) {
    GameLogForm record;
    record.errorMessage = StripPrefix(logString);
    record.stackTrace = stackTrace;
    // The cast drops the fraction before the multiplication: 12.7 seconds become 12000, not 12700.
    record.elapsedTime = static_cast<std::uint32_t>(Stage::Time::RealNow()) * 1000u;
    record.debugLog = DebugMessagesBuiltString();
    record.type = type;
    record.platform = Core::OperatingSystem::ExternalPlatformName();
    record.social_id = "none";
    // Read once, so that the player, session and screen fields come from the same snapshot.
    const auto state = ErrorReportPorts::Read();
    record.uid = state.hasPlayer ? state.uid : "none";
    record.session_id = state.sessionId;
    record.level = state.level;
    record.current_scene = state.screenForLog;
    record.event_level_id = 0;
    record.quest = state.completedQuests;
    record.register_ = state.registerStamp * 1000;
    record.isOnline = Core::InternetChecker::IsConnectionAvailable();
    record.scene = state.currentScreen;
    record.used_memory = UsedMemory();
    record.clientStamp = Utils::TimeUtil::GetTimestamp();
    const auto& last = RequestController::LastSendRequestInfo();
    record.web = last.web;
    record.pid = last.pid;
    record.method = last.method;
    record.duration = last.duration;
    record.generation = last.generation;
    return record;
}

void DebugLogger::ForceSendLogForm() {
    auto logger = Instance();
    if (!logger) return;
    // The record is built by this class, so an instance of another logger type ends the call
    // quietly.
    auto* game = dynamic_cast<DebugLogger*>(logger.Get());
    if (!game) return;
    auto record = game->PerformAddErrorMessage({}, {}, "log");
    LogRequest::Send(kIndex, "log", record.ToJson(), {});
}

std::optional<std::string> DebugLogger::ReadStored(std::string_view key) const {
    // Storage that is not ready and a key that is absent give the same empty answer.
    if (!GameStorageController::IsInitialized()) return std::nullopt;
    auto& prefs = GameStorageController::Prefs();
    if (!prefs.HasKey(key)) return std::nullopt;
    return prefs.GetString(key);
}

void DebugLogger::WriteStored(std::string_view key, const std::string& value) {
    if (!GameStorageController::IsInitialized()) return;
    auto& prefs = GameStorageController::Prefs();
    prefs.SetString(key, value);
    // Saved with each write, so that a stored value does not depend on a later save.
    prefs.Save();
}

void DebugLogger::DeleteStored(std::string_view key) {
    if (!GameStorageController::IsInitialized()) return;
    auto& prefs = GameStorageController::Prefs();
    prefs.DeleteKey(key);
    prefs.Save();
}

}  // namespace Quorlin::Game::Debugging
