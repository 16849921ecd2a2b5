/*
 * Maps a kind of timed event to its record type text and its log name, finds the kind's record id
 * through the event library, and picks from a list the record that holds at a given time. These
 * lookups are static and work without an instance. The only shared state is one slot that the
 * constructor fills and the destructor empties, so Instance() gives an empty reference while no
 * manager is registered.
 */
#include "events/timed/GameEventsManager.h"

#include "framework/Debug.h"
#include "library/records/events/EventLibItem.h"
#include "library/records/events/EventLibrary.h"

namespace Quorlin::Game {
namespace {

GameEventsManager*& InstanceSlot() {
    static GameEventsManager* instance = nullptr;
    return instance;
}

/// Epoch milliseconds to the 32-bit seconds the events count in.
std::int32_t EventsToSeconds(std::uint64_t milliseconds) { return static_cast<std::int32_t>(milliseconds / 1000); }

}  // namespace

GameEventsManager::GameEventsManager() { InstanceSlot() = this; }

GameEventsManager::~GameEventsManager() {
    // A later manager may have taken the slot over; destroying the earlier one must not empty it
    // then.
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

Core::Ref<GameEventsManager> GameEventsManager::Instance() {
    return InstanceSlot() ? Core::Ref<GameEventsManager>(InstanceSlot()) : Core::Ref<GameEventsManager>();
}

std::optional<std::string> GameEventsManager::GetEventType(EventType eventType) {
    switch (eventType) {
        case EventType::MysteryCase:
            return std::string(EventLibItem::MYSTERY_CASE_TYPE);
        case EventType::WhellOfFortune:
            return std::string(EventLibItem::WHEEL_OF_FORTUNE_TYPE);
    }
    return std::nullopt;
}

std::int32_t GameEventsManager::GetEventId(EventType eventType) {
    const auto type = GetEventType(eventType);
    auto library = EventLibrary::Instance();
    // An unknown kind, an absent library and a missing record all come out as 0.
    if (!type || !library) return 0;
    const auto item = library->GetItemByType(*type);
    return item ? item->id : 0;
}

Core::Shared<EventLibItem> GameEventsManager::GetCurrentLibItem(const std::vector<Core::Shared<EventLibItem>>& items,
                                                                std::int32_t currentTime) {
    Core::Shared<EventLibItem> found;
    for (const auto& item : items) {
        if (!item) continue;
        // The end is exclusive: with begin at second 1000 and end at 2000, second 1000 holds and
        // 2000 does not, so back-to-back records do not count as overlapping.
        if (currentTime < EventsToSeconds(item->event.begin) || currentTime >= EventsToSeconds(item->event.end))
            continue;
        if (!found) {
            found = item;
            continue;
        }
        Core::Debug::LogError("Several EventLibItems with dates overlapping! Setting EventLibItem with id: " +
                              std::to_string(found->id));
        break;
    }
    return found;
}

std::string GameEventsManager::EventTypeName(EventType eventType) {
    switch (eventType) {
        case EventType::MysteryCase:
            return "MysteryCase";
        case EventType::WhellOfFortune:
            return "WhellOfFortune";
    }
    return std::to_string(static_cast<std::int32_t>(eventType));
}

}  // namespace Quorlin::Game
