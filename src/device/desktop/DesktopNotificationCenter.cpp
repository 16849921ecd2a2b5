#include "device/desktop/DesktopNotificationCenter.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {

namespace {

constexpr const char* FileName = "notifications.json";
constexpr std::int64_t MillisecondsPerSecond = 1000;

struct Store {
    std::vector<DesktopNotificationCenter::Channel> channels;
    std::vector<DesktopNotificationCenter::Notification> scheduled;
    std::vector<DesktopNotificationCenter::Notification> displayed;
    std::vector<std::string> log;
    void Bind(Core::Fields& fields) { FIELDS(fields, channels, scheduled, displayed, log); }
};

struct Centre {
    std::optional<std::string> path;  // none until first use; empty: memory only
    Store store;
};

Centre& TheCentre() {
    static Centre centre;
    return centre;
}

void Load(Centre& centre) {
    centre.store = Store();
    if (centre.path->empty()) return;
    std::string text;
    auto read = Core::Files::Read(*centre.path, text);
    if (read.outcome == Core::FileOutcome::NotFound) return;
    std::string error;
    if (read && Core::Json::FromJson(text, centre.store, &error)) return;
    centre.store = Store();
    auto aside = read ? Core::Files::SetAside(*centre.path) : std::string();
    if (aside.empty()) {
        // A file that can be neither read nor moved is left alone: this run keeps to memory.
        Core::Log::Warning("notifications: cannot use '{}' ({}); keeping them in memory only", *centre.path,
                           read ? error : read.message);
        centre.path = std::string();
        return;
    }
    // Kept aside rather than written over, so nothing is lost without a trace.
    Core::Log::Warning("notifications: '{}' is unreadable ({}); moved to '{}', starting empty", *centre.path, error,
                       aside);
}

Store& Opened() {
    auto& centre = TheCentre();
    if (!centre.path) {
        centre.path = DataFolder::File(FileName);
        Load(centre);
    }
    return centre.store;
}

void Save() {
    auto& centre = TheCentre();
    if (!centre.path || centre.path->empty()) return;
    auto result = Core::Files::Write(*centre.path, Core::Json::ToJson(centre.store, true));
    if (!result) Core::Log::Warning("notifications: cannot write '{}': {}", *centre.path, result.message);
}

/// Shows what is due: once-only notifications move to the shown list, repeating ones are shown
/// and scheduled again.
bool ShowDue(Store& store) {
    auto now = Stage::Time::UtcMilliseconds();
    bool changed = false;
    for (auto it = store.scheduled.begin(); it != store.scheduled.end();) {
        if (it->dueUtcMilliseconds > now) {
            ++it;
            continue;
        }
        changed = true;
        if (it->enableLog) store.log.push_back("send." + std::to_string(it->id));
        std::erase_if(store.displayed, [&](const auto& shown) { return shown.id == it->id; });
        store.displayed.push_back(*it);
        if (it->showInterval > 0) {
            auto step = it->showInterval * MillisecondsPerSecond;
            // Missed showings count once: the next one is the first still to come.
            it->dueUtcMilliseconds += ((now - it->dueUtcMilliseconds) / step + 1) * step;
            ++it;
        } else {
            it = store.scheduled.erase(it);
        }
    }
    return changed;
}

Store& CurrentDesktopNotificationCenter() {
    auto& store = Opened();
    if (ShowDue(store)) Save();
    return store;
}

}  // namespace

void DesktopNotificationCenter::RegisterChannel(Channel channel) {
    auto& store = CurrentDesktopNotificationCenter();
    std::erase_if(store.channels, [&](const auto& known) { return known.id == channel.id; });
    store.channels.push_back(std::move(channel));
    Save();
}

void DesktopNotificationCenter::Schedule(Notification notification) {
    auto& store = CurrentDesktopNotificationCenter();
    std::erase_if(store.scheduled, [&](const auto& known) { return known.id == notification.id; });
    store.scheduled.push_back(std::move(notification));
    ShowDue(store);
    Save();
}

void DesktopNotificationCenter::CancelPending(int id) {
    auto& store = CurrentDesktopNotificationCenter();
    std::erase_if(store.scheduled, [&](const auto& known) { return known.id == id; });
    Save();
}

void DesktopNotificationCenter::CancelDisplayed() {
    CurrentDesktopNotificationCenter().displayed.clear();
    Save();
}

void DesktopNotificationCenter::Click(int id) {
    auto& store = CurrentDesktopNotificationCenter();
    auto shown = std::find_if(store.displayed.begin(), store.displayed.end(), [&](auto& n) { return n.id == id; });
    if (shown == store.displayed.end()) return;
    if (shown->enableLog) store.log.push_back("click." + std::to_string(id));
    store.displayed.erase(shown);
    Save();
}

std::vector<DesktopNotificationCenter::Channel> DesktopNotificationCenter::Channels() {
    return CurrentDesktopNotificationCenter().channels;
}
std::vector<DesktopNotificationCenter::Notification> DesktopNotificationCenter::Scheduled() {
    return CurrentDesktopNotificationCenter().scheduled;
}
std::vector<DesktopNotificationCenter::Notification> DesktopNotificationCenter::Displayed() {
    return CurrentDesktopNotificationCenter().displayed;
}

std::vector<std::string> DesktopNotificationCenter::TakeLog() {
    auto lines = std::move(CurrentDesktopNotificationCenter().log);
    CurrentDesktopNotificationCenter().log.clear();
    Save();
    return lines;
}

void DesktopNotificationCenter::UseFile(std::string path) {
    auto& centre = TheCentre();
    centre.path = std::move(path);
    Load(centre);
}

void DesktopNotificationCenter::Reset() {
    auto& centre = TheCentre();
    centre.path = std::string();
    centre.store = Store();
}

}  // namespace Quorlin::Device
