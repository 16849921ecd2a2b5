#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Log.h"
#include "base/fields/Json.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/SceneInstance.h"
#include "framework/online/OnlineMonitor.h"
#include "net/errors/core/LogForm.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core::Debugging::Logger {

/// The result of one send pass.
enum class SendMethodResult : std::int32_t { Regular = 0, IsSending = 1, Exception = 2, NothingToSend = 3 };

/// The hand-over of one report to the server link: returns whether a request went out; its
/// answer arrives later through `onAccepted` (true when the server accepted it). Throws when
/// the link cannot take the request.
using ReportSender = std::function<bool(const std::string& index, const std::string& type, const std::string& doc,
                                        Callback<void(bool accepted)> onAnswer)>;

/// Turns every error and exception of the process log into a report and, in release builds,
/// sends the reports one per pass, each message at most once; on quit the reports are stored.
/// Plain, warning and assert lines are kept as the context of the next report. The subclass
/// says what a report holds, how it is sent and its limits.
template <class TLogForm>
class DebugLogger : public Stage::Component {
public:
    static constexpr std::string_view CURRENT_VERSION_KEY = "DebugObserverVer";
    static constexpr std::string_view LOG_FILE_NAME = "error.log";
    static constexpr float kPrevSessionsWaitSeconds = 2.0f;

    /// The live collector, or none.
    static Ref<DebugLogger> Instance() { return SceneInstance<DebugLogger>::Get(); }

    std::string ErrorMessagesBuiltString() const {
        std::string text;
        for (const auto& record : _errorMessagesQueue) text += record.errorMessage + "\n";
        return text;
    }
    std::string DebugMessagesBuiltString() const {
        std::string text;
        for (const auto& line : _debugMessagesQueue) text += line + "\n";
        return text;
    }

    /// Starts the periodic send, once and only in release builds; the first pass runs at once.
    void ActivateAutoSync(std::int32_t timeInSeconds) {
        if (Debug::isDebugBuild() || _timerCoroutine) return;
        _autoSyncTime = timeInSeconds;
        _timerCoroutine = Juggler::StartCoroutine(SyncLoop(Ref<DebugLogger>(this)));
    }
    /// Stops the periodic send. A report whose answer will never come (its request aborted with
    /// the server link) no longer blocks the next ones.
    void DeactivateAutoSync() {
        if (_timerCoroutine) Juggler::StopCoroutine(*_timerCoroutine);
        _timerCoroutine.reset();
        _sendInProcess = false;
    }
    void Dispose() { DeactivateAutoSync(); }

    /// The process log's entries.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
        if (logString.empty()) return;
        if (type == LogType::Error || type == LogType::Exception)
            AddErrorMessage(std::string(logString), std::string(stackTrace),
                            type == LogType::Error ? "Error" : "Exception");
        else
            AddLogMessage(std::string(logString));
    }
    /// A report of the caller's own type (the save choice's "syncSelect").
    void CustomLog(const std::string& logString, const std::string& type) {
        if (logString.empty()) return;
        AddErrorMessage(logString, {}, type);
        AddLogMessage(logString);
    }

    /// Stores every report of this run under "error.log" (release builds only).
    void SaveErrors() {
        if (_errorMessagesQueue.empty() || Debug::isDebugBuild()) return;
        MessageList<TLogForm> list;
        list.messageList.assign(_errorMessagesQueue.begin(), _errorMessagesQueue.end());
        WriteStored(LOG_FILE_NAME, Json::ToJson(list));
    }
    /// Takes the reports an earlier run of the same version stored, to send them first.
    void LoadErrors() {
        auto stored = ReadStored(CURRENT_VERSION_KEY);
        if (!stored) stored = CurrentVersion();
        WriteStored(CURRENT_VERSION_KEY, CurrentVersion());
        if (*stored == CurrentVersion()) {
            MessageList<TLogForm> list;
            auto text = ReadStored(LOG_FILE_NAME);
            if (!text || !Json::FromJson(*text, list) || list.messageList.empty()) return;
            for (auto& record : list.messageList) _errorMessagesPrevSessionList.push_back(std::move(record));
            if (!_errorMessagesPrevSessionList.empty()) _prevSessionsErrorsSyncing = true;
        }
        DeleteStored(LOG_FILE_NAME);
    }

    /// One send pass over `queue`.
    SendMethodResult SendErrorMessages(const std::deque<TLogForm>& queue) {
        if (_sendInProcess) return SendMethodResult::IsSending;
        const TLogForm* candidate = nullptr;
        for (const auto& record : queue)
            if (!record.errorMessage.empty() && !WasAccepted(record.errorMessage)) {
                candidate = &record;
                break;
            }
        if (!candidate) return SendMethodResult::NothingToSend;
        const TLogForm record = *candidate;
        _sendInProcess = true;
        try {
            Ref<DebugLogger> self(this);
            auto onAnswer = Callback<void(bool)>(this, [this, record](bool accepted) {
                if (accepted) {
                    _sentErrorMessagesList.push_back(record);
                    while (static_cast<std::int32_t>(_sentErrorMessagesList.size()) > MaxErrorLogCount())
                        _sentErrorMessagesList.pop_front();
                }
                _sendInProcess = false;
            });
            if (!Sender()(ElasticSearchDb(), record.type, record.ToJson(), onAnswer))
                throw std::runtime_error("no request process");
        } catch (const std::exception& error) {
            _sendInProcess = false;
            Debug::LogError(std::string("DebugLogger: smth went wrong on logRequest send exception message: ") +
                            error.what());
            return SendMethodResult::Exception;
        }
        return SendMethodResult::Regular;
    }

    const std::deque<TLogForm>& ErrorMessages() const { return _errorMessagesQueue; }
    const std::deque<TLogForm>& SentErrorMessages() const { return _sentErrorMessagesList; }
    const std::deque<std::string>& DebugMessages() const { return _debugMessagesQueue; }
    bool SendInProcess() const { return _sendInProcess; }
    bool PrevSessionsErrorsSyncing() const { return _prevSessionsErrorsSyncing; }

    void OnCreated() override {
        // A second collector stays inert: the first keeps the reports.
        if (Instance()) return;
        SceneInstance<DebugLogger>::Set(*this);
        _initialized = true;
    }
    void OnEnable() override {
        if (!_initialized) return;
        // The process log has one listener: this collector passes every entry on to the one
        // that was there before it.
        _previousListener = Log::SetListener([self = Ref<DebugLogger>(this), previous = _previousListenerForward()](
                                                 std::string_view message, std::string_view stack, LogType type) {
            if (*previous) (*previous)(message, stack, type);
            if (auto logger = self.Lock(); logger && !logger->IsGone()) logger->HandleLog(message, stack, type);
        });
        *_forward = _previousListener;
    }
    void OnDisable() override {
        if (!_initialized) return;
        Log::SetListener(_previousListener);
        *_forward = {};
    }
    void OnDestroy() override {
        if (!_initialized) return;
        DeactivateAutoSync();
        SceneInstance<DebugLogger>::Clear(*this);
    }

protected:
    virtual std::string ElasticSearchDb() const = 0;
    virtual std::string CurrentVersion() const = 0;
    virtual std::int32_t MaxMessageLength() const = 0;
    virtual std::int32_t MaxTraceLength() const = 0;
    virtual std::int32_t MaxDebugLogCount() const = 0;
    virtual std::int32_t MaxErrorLogCount() const = 0;
    /// Hands a report to the server link.
    virtual ReportSender Sender() const = 0;
    virtual TLogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                            const std::string& type) = 0;
    /// The stored settings: read (none when absent), write and flush, delete.
    virtual std::optional<std::string> ReadStored(std::string_view key) const = 0;
    virtual void WriteStored(std::string_view key, const std::string& value) = 0;
    virtual void DeleteStored(std::string_view key) = 0;

    void AddErrorMessage(const std::string& logString, std::string stackTrace, const std::string& type) {
        const auto traceLimit = static_cast<std::size_t>(MaxTraceLength());
        if (stackTrace.size() > traceLimit) stackTrace.resize(traceLimit);
        _errorMessagesQueue.push_back(PerformAddErrorMessage(logString, stackTrace, type));
        while (static_cast<std::int32_t>(_errorMessagesQueue.size()) > MaxErrorLogCount())
            _errorMessagesQueue.pop_front();
    }
    void AddLogMessage(std::string logString) {
        const auto limit = static_cast<std::size_t>(MaxMessageLength());
        if (logString.size() > limit) logString.resize(limit);
        _debugMessagesQueue.push_back(std::move(logString));
        while (static_cast<std::int32_t>(_debugMessagesQueue.size()) > MaxDebugLogCount())
            _debugMessagesQueue.pop_front();
    }

private:
    bool WasAccepted(const std::string& message) const {
        for (const auto& sent : _sentErrorMessagesList)
            if (sent.errorMessage == message) return true;
        return false;
    }

    // The platform's own flag: the developer's offline switch does not hold reports back.
    static bool PlatformOnline() {
        auto monitor = OnlineMonitor::Instance();
        return monitor && monitor->IsInternetAvailable();
    }

    static Routine SyncLoop(Ref<DebugLogger> self) {
        while (true) {
            auto logger = self.Lock();
            if (!logger || logger->IsGone()) co_return;
            const float wait = logger->_prevSessionsErrorsSyncing ? kPrevSessionsWaitSeconds
                                                                  : static_cast<float>(logger->_autoSyncTime);
            if (PlatformOnline()) logger->SendPass();
            logger.Reset();
            if (wait > 0)
                co_await WaitRealSeconds{wait};
            else
                co_await WaitFrame{};
        }
    }

    void SendPass() {
        if (!_prevSessionsErrorsSyncing) {
            SendErrorMessages(_errorMessagesQueue);
            return;
        }
        if (SendErrorMessages(_errorMessagesPrevSessionList) == SendMethodResult::NothingToSend) {
            _errorMessagesPrevSessionList.clear();
            _prevSessionsErrorsSyncing = false;
        }
    }

    std::shared_ptr<Log::Listener> _previousListenerForward() { return _forward; }

    std::deque<std::string> _debugMessagesQueue;
    std::deque<TLogForm> _errorMessagesQueue;
    std::deque<TLogForm> _errorMessagesPrevSessionList;
    std::deque<TLogForm> _sentErrorMessagesList;
    static inline std::int32_t _autoSyncTime = 0;
    static inline std::optional<JugglerRoutine> _timerCoroutine;
    bool _sendInProcess = false;
    bool _prevSessionsErrorsSyncing = false;
    bool _initialized = false;
    Log::Listener _previousListener;
    std::shared_ptr<Log::Listener> _forward = std::make_shared<Log::Listener>();
};

}  // namespace Quorlin::Core::Debugging::Logger
