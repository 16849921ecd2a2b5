#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Routine.h"
#include "framework/Juggler.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/IServiceHandler.h"

namespace Quorlin::Game {

/// The game's own telemetry: record envelopes go to the game server with "stat.send", in batches
/// every few seconds; what cannot go out waits and is kept in "_AnalyticsQx.data" across runs.
class QuorlinAnalyticsService : public AnalyticsService, public Core::IPauseHandler, public Core::IQuitHandler {
public:
    /// Between records in a batch and in the file.
    static constexpr std::string_view SEPARATOR = "{,}";
    static constexpr std::string_view FileName = "_AnalyticsQx.data";
    /// Records in a batch when the control record sets no size.
    static constexpr std::int32_t DefaultMaxLogSize = 5;
    static constexpr float BatchDelaySeconds = 3.0f;

    /// Keeps its file in the data folder, or at `filePath` when given.
    explicit QuorlinAnalyticsService(std::string filePath = {});

    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override;
    std::unique_ptr<IServiceLogger> ServiceLogger() override;
    void Initialize() override;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static std::int32_t MaxLogSize();
    /// A record whose text holds the separator would be split on the way: that brace is written
    /// as its JSON escape, which reads back as the same text.
    static std::string EscapeSeparator(std::string record);
    static void TrySendLog(const std::string& record, bool pack);
    static void SendLogAfterDelay(const std::string& record);
    static void SendLog(const std::string& batch, bool addToInProcess);
    void OnOnlineStatusChange(bool online);
    void SendPreviousPendingLogs();
    static std::vector<std::string> GetConcatenatedLogs(const std::vector<std::string>& records);
    static std::string ReadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);
    void SavePendingsLogs() { SaveToFile(_filePath); }

    const std::string& FilePath() const { return _filePath; }
    static const std::vector<std::string>& PendingLogs();
    static const std::vector<std::string>& InProcessLogs();
    static const std::vector<std::string>& AfterDelayLogs();
    static bool BatcherRunning();
    /// Empties the lists and stops the batcher (tests; a fresh start in the same process).
    static void ResetState();

private:
    static Core::Routine LogAfterDelay();
    void SubscribeOnline();
    void UnsubscribeOnline();

    std::string _filePath;
};

/// The default events of this back end: it has none, so every record is ignored.
class QuorlinDefaultHandler final : public IgnoringServiceHandler {};

/// Turns each record it knows into its envelope and hands it to the telemetry.
class QuorlinCustomHandler : public IServiceHandler {
public:
    void Handle(const EventData& record) override;
    /// The envelope of the record as the class its name selects; empty for other names.
    static std::string EnvelopeOf(const EventData& record);
};

}  // namespace Quorlin::Game
