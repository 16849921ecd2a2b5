#pragma once

#include "base/Ref.h"
#include "events/timed/GameEventsManager.h"

namespace Quorlin::Game {

class BaseEventController;

/// Makes the controller of an event kind.
class EventControllerFactory {
public:
    /// None (logged) for a kind that does not exist.
    static Core::Shared<BaseEventController> CreateEventControllerFactory(GameEventsManager::EventType eventType);
};

}  // namespace Quorlin::Game
