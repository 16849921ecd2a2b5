/*
 * Sends telemetry records to the game server in batches and keeps those without a successful
 * answer for later. A packed record waits in a queue that a coroutine empties batch by batch,
 * while an unpacked one goes straight to SendLog. Each answer takes its records out of the
 * in-process list, and a failure moves them to the pending list, which is queued again when the
 * connection returns. The lists are shared by the whole process, and pending and in-process
 * records are written to a file on pause and quit, then sent again by the next Initialize.
 */
#include "net/analytics/services/QuorlinAnalyticsService.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "framework/storage/UniversalFile.h"
#include "library/core/ControlClient.h"
#include "net/analytics/AnalyticsSupport.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameServiceLogger.h"
#include "net/server/methods/StatRequest.h"
#include "net/server/transport/RequestController.h"

namespace Quorlin::Game {

namespace {

// A record waiting for the batcher is in both afterDelayLogs and inProcessLogs, and stays in the
// latter until its batch is answered. Saving pendingLogs and inProcessLogs therefore covers the
// waiting records too.
struct TelemetryState {
    std::vector<std::string> pendingLogs;
    std::vector<std::string> inProcessLogs;
    std::vector<std::string> afterDelayLogs;
    std::optional<Core::JugglerRoutine> batcher;
    /// The service whose file follows the lists once records were kept in it.
    Core::Ref<QuorlinAnalyticsService> fileKeeper;
    bool fileHoldsRecords = false;
};

TelemetryState& State() {
    static TelemetryState state;
    return state;
}

// Splits at each separator and keeps empty pieces: "a{,}b" gives "a" and "b", since the separator
// found at 1 moves the start to 4. Empty text gives one empty piece, so callers get at least one.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    const auto separator = QuorlinAnalyticsService::SEPARATOR;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& records, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) joined.append(separator);
        joined.append(records[i]);
    }
    return joined;
}

// Matches by text, so equal copies of an answered record leave the list together.
void RemoveAnswered(const std::vector<std::string>& records) {
    std::set<std::string> answered(records.begin(), records.end());
    std::erase_if(State().inProcessLogs, [&answered](const std::string& record) { return answered.contains(record); });
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& records) {
    to.insert(to.end(), records.begin(), records.end());
}

/// Once the file holds records, it follows every answer, so a record the server has taken is
/// never sent again from it.
void RefreshFile() {
    auto& state = State();
    // Until the file holds records, answers cause no disk writes.
    if (!state.fileHoldsRecords) return;
    if (auto keeper = state.fileKeeper) keeper->SavePendingsLogs();
}

// The lists are settled before the file is refreshed, because the refresh writes what they hold at
// that moment.
void OnBatchAnswered(const std::vector<std::string>& records, bool success) {
    RemoveAnswered(records);
    if (!success) Append(State().pendingLogs, records);
    RefreshFile();
}

}  // namespace

QuorlinAnalyticsService::QuorlinAnalyticsService(std::string filePath)
    : _filePath(filePath.empty() ? Device::DataFolder::File(std::string(FileName)) : std::move(filePath)) {}

std::int32_t QuorlinAnalyticsService::BroadcastChannel() const { return ToMask(EBroadcastChannel::Quorlin); }

std::unique_ptr<IServiceLogger> QuorlinAnalyticsService::ServiceLogger() {
    return GameServiceLogger::Make<QuorlinDefaultHandler, QuorlinCustomHandler>(*this);
}

void QuorlinAnalyticsService::Initialize() {
    QZ_LOG("Initialize QuorlinAnalyticsService");
    Core::Juggler::AddPauseHandler(Core::Ref<Core::IPauseHandler>(this));
    Core::Juggler::AddQuitHandler(Core::Ref<Core::IQuitHandler>(this));
    // Set before the old records are sent: offline, SendLog reports failure at once, and
    // RefreshFile then already needs the keeper.
    State().fileKeeper = Core::Ref<QuorlinAnalyticsService>(this);
    SendPreviousPendingLogs();
    SubscribeOnline();
}

void QuorlinAnalyticsService::SubscribeOnline() {
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Add(this, &QuorlinAnalyticsService::OnOnlineStatusChange);
}

void QuorlinAnalyticsService::UnsubscribeOnline() {
    if (auto monitor = Core::OnlineMonitor::Instance())
        monitor->OnInternetStatusChanged.Remove(this, &QuorlinAnalyticsService::OnOnlineStatusChange);
}

void QuorlinAnalyticsService::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without a quit call, so the records are saved now.
    // Resuming needs no action, since the lists were left in place.
    if (paused) SaveToFile(_filePath);
}

void QuorlinAnalyticsService::OnApplicationQuit() {
    SaveToFile(_filePath);
    UnsubscribeOnline();
}

std::string QuorlinAnalyticsService::EscapeSeparator(std::string record) {
    for (auto at = record.find(SEPARATOR); at != std::string::npos; at = record.find(SEPARATOR, at))
        record.replace(at, 1, "\\u007b");
    return record;
}

std::int32_t QuorlinAnalyticsService::MaxLogSize() {
    const auto* control = AnalyticsSupport::Control();
    // The result is always positive. GetConcatenatedLogs steps by it and would never end with
    // zero, and a negative size would turn huge when cast to an unsigned type.
    return control && control->maxJsonItemCountForSend > 0 ? control->maxJsonItemCountForSend : DefaultMaxLogSize;
}

void QuorlinAnalyticsService::TrySendLog(const std::string& record, bool pack) {
    if (record.empty()) return;
    if (pack)
        SendLogAfterDelay(record);
    else
        SendLog(record, true);
}

void QuorlinAnalyticsService::SendLogAfterDelay(const std::string& record) {
    auto& state = State();
    state.afterDelayLogs.push_back(record);
    state.inProcessLogs.push_back(record);
    // The record is queued first, because a batcher that finds the queue empty ends at once. One
    // that is already running picks the new record up by itself.
    if (!state.batcher) state.batcher = Core::Juggler::StartCoroutine(LogAfterDelay());
}

Core::Routine QuorlinAnalyticsService::LogAfterDelay() {
    auto& state = State();
    while (!state.afterDelayLogs.empty()) {
        // Waiting before counting lets records that arrive in the meantime join the batch. With
        // size 5 and 12 records queued, batches of 5, 5 and 2 go out, each after its own 3
        // seconds.
        co_await Core::WaitRealSeconds{BatchDelaySeconds};
        auto count = std::min<std::size_t>(state.afterDelayLogs.size(), static_cast<std::size_t>(MaxLogSize()));
        if (count == 0) continue;
        auto batchEnd = state.afterDelayLogs.begin() + static_cast<std::ptrdiff_t>(count);
        std::vector<std::string> batch(state.afterDelayLogs.begin(), batchEnd);
        state.afterDelayLogs.erase(state.afterDelayLogs.begin(), batchEnd);
        // False because SendLogAfterDelay has already put these records in the in-process list.
        SendLog(Join(batch, SEPARATOR), false);
    }
    // An empty handle lets the next packed record start a new batcher.
    state.batcher.reset();
}

void QuorlinAnalyticsService::SendLog(const std::string& batch, bool addToInProcess) {
    auto records = Split(batch);
    if (addToInProcess) Append(State().inProcessLogs, records);
    // Offline counts as an immediate failure: the records go to the pending list and wait for
    // OnOnlineStatusChange.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        OnBatchAnswered(records, false);
        return;
    }
    // The separator is used only inside the game; the server gets a JSON array, so "a{,}b" goes
    // out as "[a,b]".
    auto process = StatRequest::Send("[" + Join(records, ",") + "]", false);
    if (!process) {
        OnBatchAnswered(records, false);
        return;
    }
    // The records are captured by value because the answer can come after this call has returned.
    process->Handle(Core::Callback<void(RequestResult<StatResponse>)>::Unowned(
        [records](const RequestResult<StatResponse>& result) { OnBatchAnswered(records, result.isSuccess); }));
}

void QuorlinAnalyticsService::OnOnlineStatusChange(bool online) {
    if (!online) return;
    // The list is emptied before its records are queued again, so each is in one place only and
    // later failures collect in a fresh list. Queuing puts them in the in-process list, where a
    // save still finds them.
    auto pending = std::exchange(State().pendingLogs, {});
    for (const auto& record : pending) TrySendLog(record, true);
}

void QuorlinAnalyticsService::SendPreviousPendingLogs() {
    auto text = ReadFromFile(_filePath);
    if (text.empty()) return;
    // Set before anything is sent, so that each answer rewrites the file and delivered records
    // disappear from it.
    State().fileHoldsRecords = true;
    auto pieces = Split(text);
    auto kept = static_cast<std::size_t>(
        std::count_if(pieces.begin(), pieces.end(), [](const std::string& piece) { return !piece.empty(); }));
    // Text such as "a{,}{,}b" splits into three pieces, of which two are kept and one is reported
    // as empty.
    if (kept != pieces.size()) {
        QZ_LOG_WARNING(Core::Format("SendPreviousPendingLogs separatedLogs count: {0}", kept));
        Core::Debug::LogError(
            Core::Format("SendPreviousPendingLogs empty logs exist. Count: {0}", pieces.size() - kept));
        std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    }
    // Groups are already of batch size, so they skip the queue. Queued, a whole group would count
    // as one record, and its joined text would not match the single records removed on an answer.
    for (const auto& group : GetConcatenatedLogs(pieces)) TrySendLog(group, false);
}

// With size 5, 12 records start groups at 0, 5 and 10, holding 5, 5 and 2 records. No records give
// no groups.
std::vector<std::string> QuorlinAnalyticsService::GetConcatenatedLogs(const std::vector<std::string>& records) {
    std::vector<std::string> groups;
    auto size = static_cast<std::size_t>(MaxLogSize());
    for (std::size_t start = 0; start < records.size(); start += size) {
        auto end = std::min(records.size(), start + size);
        groups.push_back(Join(std::vector<std::string>(records.begin() + static_cast<std::ptrdiff_t>(start),
                                                       records.begin() + static_cast<std::ptrdiff_t>(end)),
                              SEPARATOR));
    }
    return groups;
}

std::string QuorlinAnalyticsService::ReadFromFile(const std::string& path) {
    std::string text;
    // A file that cannot be read counts as empty, so a first run simply has nothing to resend.
    if (!Core::Files::Read(path, text)) return {};
    return text;
}

void QuorlinAnalyticsService::SaveToFile(const std::string& path) {
    QZ_LOG("Save PendingLogs by path:" + path);
    auto& state = State();
    // Waiting and in-flight records, each once; the lists themselves stay as they are, so a batch
    // that succeeds after this is not sent a second time from the waiting list.
    std::vector<std::string> kept = state.pendingLogs;
    std::set<std::string> seen(kept.begin(), kept.end());
    for (const auto& record : state.inProcessLogs)
        if (seen.insert(record).second) kept.push_back(record);
    auto result = Core::Files::Write(path, Join(kept, SEPARATOR));
    // A failed write leaves fileHoldsRecords unchanged, so it still reflects the last successful
    // write or read.
    if (!result) {
        Core::Debug::LogError("QuorlinAnalyticsService SaveToFile exception : " + result.message);
        if (result.DiskFull()) Core::UniversalFile::NotifyDiskFull();
        return;
    }
    // With nothing left to keep, the file has just been written empty and later answers stop
    // refreshing it.
    state.fileHoldsRecords = !kept.empty();
}

const std::vector<std::string>& QuorlinAnalyticsService::PendingLogs() { return State().pendingLogs; }
const std::vector<std::string>& QuorlinAnalyticsService::InProcessLogs() { return State().inProcessLogs; }
const std::vector<std::string>& QuorlinAnalyticsService::AfterDelayLogs() { return State().afterDelayLogs; }
bool QuorlinAnalyticsService::BatcherRunning() { return State().batcher.has_value(); }

void QuorlinAnalyticsService::ResetState() {
    auto& state = State();
    // The batcher is stopped while its handle still exists; the assignment below discards the
    // handle along with the lists, the keeper and the file flag.
    if (state.batcher) Core::Juggler::StopCoroutine(*state.batcher);
    state = TelemetryState();
}

}  // namespace Quorlin::Game
