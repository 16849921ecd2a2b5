/*
 * Takes over the process log's listener for the lifetime of one object and stores each entry with
 * its type, so that a test can ask afterwards what was logged.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace Quorlin::Testing {

/// Collects the process log's entries while it exists, without echoing them.
class LogCapture {
public:
    struct Entry {
        Core::LogType type;
        std::string message;
    };

    LogCapture() {
        Core::Log::SetEcho(false);
        // The listener that was active before is kept and put back by the destructor, so captures
        // can be nested when they end in reverse order.
        _previous = Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            // The view is copied into a string because the entry outlives the call.
            entries.push_back({type, std::string(message)});
        });
    }
    ~LogCapture() {
        Core::Log::SetListener(std::move(_previous));
        Core::Log::SetEcho(true);
    }
    // The listener points at this object, so a copy would not receive entries but would restore
    // the listener a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The entries of one type, in order.
    std::vector<std::string> Of(Core::LogType type) const {
        std::vector<std::string> found;
        for (const auto& entry : entries)
            if (entry.type == type) found.push_back(entry.message);
        return found;
    }
    bool Has(Core::LogType type, std::string_view part) const {
        for (const auto& entry : entries)
            if (entry.type == type && entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Entry> entries;

private:
    Core::Log::Listener _previous;
};

}  // namespace Quorlin::Testing
