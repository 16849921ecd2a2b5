#pragma once

#include "net/errors/GameLogForm.h"
#include "net/errors/core/DebugLogger.h"

namespace Quorlin::Game::Debugging {

/// The game's error reports: sent to the server's "lumora" index with the "log" request, with
/// the player, the screens and the last request of the server link.
class DebugLogger : public Core::Debugging::Logger::DebugLogger<GameLogForm> {
    STAGE_COMPONENT(DebugLogger)

public:
    static constexpr const char* kIndex = "lumora";
    static constexpr std::int32_t kMaxMessageLength = 255;
    static constexpr std::int32_t kMaxTraceLength = 1023;
    static constexpr std::int32_t kMaxDebugLogCount = 20;
    static constexpr std::int32_t kMaxErrorLogCount = 50;

    /// Sends an empty report of type "log" at once, outside the queue (the developer overlay).
    static void ForceSendLogForm();

    /// Replaces how reports reach the server (tests); empty restores the "log" request.
    static void OverrideSender(Core::Debugging::Logger::ReportSender sender);

    /// Strips the leading "[12.34s] " of a logged line.
    static std::string StripPrefix(const std::string& message);

    GameLogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                       const std::string& type) override;

protected:
    std::string ElasticSearchDb() const override { return kIndex; }
    std::string CurrentVersion() const override;
    std::int32_t MaxMessageLength() const override { return kMaxMessageLength; }
    std::int32_t MaxTraceLength() const override { return kMaxTraceLength; }
    std::int32_t MaxDebugLogCount() const override { return kMaxDebugLogCount; }
    std::int32_t MaxErrorLogCount() const override { return kMaxErrorLogCount; }
    Core::Debugging::Logger::ReportSender Sender() const override;
    std::optional<std::string> ReadStored(std::string_view key) const override;
    void WriteStored(std::string_view key, const std::string& value) override;
    void DeleteStored(std::string_view key) override;
};

}  // namespace Quorlin::Game::Debugging
