#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class EventLibItem;

/// The kinds of timed event, their record type texts, and the choice of the record whose dates
/// hold now.
class GameEventsManager : public Core::Object {
public:
    enum class EventType : std::int32_t {
        MysteryCase = 0,
        WhellOfFortune = 1,
    };

    GameEventsManager();
    ~GameEventsManager() override;
    static Core::Ref<GameEventsManager> Instance();

    /// "mysteryCase", "wheelOfFortune"; none for another kind.
    static std::optional<std::string> GetEventType(EventType eventType);
    /// The id of the kind's first record, 0 when there is none.
    static std::int32_t GetEventId(EventType eventType);
    /// The first record whose dates hold at `currentTime` (epoch seconds); an overlap is logged
    /// and the first record still wins. None when no record holds.
    static Core::Shared<EventLibItem> GetCurrentLibItem(const std::vector<Core::Shared<EventLibItem>>& items,
                                                        std::int32_t currentTime);
    /// The kind's name as the logs write it: "MysteryCase", "WhellOfFortune".
    static std::string EventTypeName(EventType eventType);
};

}  // namespace Quorlin::Game
