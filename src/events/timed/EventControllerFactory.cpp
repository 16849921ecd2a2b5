/*
 * Maps an event kind to a newly made controller of the matching class. Each call builds another
 * one, and a value outside the two cases leaves the switch and yields an empty pointer for callers
 * to test.
 */
#include "events/timed/EventControllerFactory.h"

#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/WheelOfFortuneEventController.h"
#include "framework/Debug.h"

namespace Quorlin::Game {

Core::Shared<BaseEventController> EventControllerFactory::CreateEventControllerFactory(
    GameEventsManager::EventType eventType) {
    switch (eventType) {
        case GameEventsManager::EventType::WhellOfFortune:
            return MakeShared<WheelOfFortuneEventController>();
        case GameEventsManager::EventType::MysteryCase:
            return MakeShared<MysteryCaseEventController>();
    }
    Core::Debug::LogError("can't create event controller for type: {eventType}");
    return {};
}

}  // namespace Quorlin::Game
