/*
 * Lets a test read back the analytics the game reports. Loggers handed out by the service turn
 * each event into a name and a field tree and append it to one shared list, in order of arrival.
 * The lookups filter that list and return copies, so a result taken earlier doesn't grow with
 * later events.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"
#include "net/analytics/AnalyticsService.h"
#include "net/analytics/GameEventData.h"
#include "net/analytics/IServiceLogger.h"

namespace Quorlin::Game::Testing {

/// One analytics record as it was handed over: its name and its fields.
struct LoggedEvent {
    std::string name;
    Core::FieldTree fields;

    std::string Text(std::string_view key) const {
        auto* field = fields.Find(key);
        return field ? field->Text() : std::string();
    }
    // An absent field reads as 0, the same as a stored 0. Both integer kinds of the tree are
    // accepted, so a 7 held as UInt or as Int gives 7.
    std::int64_t Int(std::string_view key) const {
        auto* field = fields.Find(key);
        if (!field) return 0;
        return field->GetKind() == Core::FieldTree::Kind::UInt ? static_cast<std::int64_t>(field->UInt())
                                                               : field->Int();
    }
};

/// An analytics back end on one channel (Default unless given) that keeps every record it
/// receives, with its fields.
class RecordingAnalytics : public AnalyticsService {
public:
    explicit RecordingAnalytics(std::int32_t channel = 1) : _channel(channel) {}

    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return _channel; }
    // Each call makes a new logger, but all of them append to this object, which must outlive
    // them.
    std::unique_ptr<IServiceLogger> ServiceLogger() override { return std::make_unique<Logger>(*this); }
    void Initialize() override {}

    std::vector<LoggedEvent> Named(std::string_view name) const {
        std::vector<LoggedEvent> found;
        for (const auto& event : events)
            if (event.name == name) found.push_back(event);
        return found;
    }
    /// The records of a place, in order.
    std::vector<LoggedEvent> AtPlace(std::string_view place) const {
        std::vector<LoggedEvent> found;
        for (const auto& event : events)
            if (event.Text("place") == place) found.push_back(event);
        return found;
    }

    std::vector<LoggedEvent> events;

private:
    class Logger : public IServiceLogger {
    public:
        explicit Logger(RecordingAnalytics& owner) : _owner(owner) {}
        void RegisterHandlers(AnalyticsService&, std::unique_ptr<IServiceHandler>,
                              std::unique_ptr<IServiceHandler>) override {}
        void LogEvent(const EventData& record) override {
            LoggedEvent event{record.Name(), {}};
            // The fields come from writing the event as JSON and parsing it back, so tests see the
            // serialized form. An event of another type, or one whose JSON doesn't parse, is still
            // recorded, with empty fields.
            if (auto* data = dynamic_cast<const GameEventData*>(&record))
                if (auto tree = Core::Json::ParseTree(Core::Json::ToJson(*data))) event.fields = std::move(*tree);
            _owner.events.push_back(std::move(event));
        }

    private:
        RecordingAnalytics& _owner;
    };

    std::int32_t _channel;
};

}  // namespace Quorlin::Game::Testing
