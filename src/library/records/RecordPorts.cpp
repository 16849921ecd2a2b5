/*
 * Holds the process-wide ports through which records reach the player, the art and the tutorial.
 * Setters replace a slot and getters lend out what it holds, so wiring has to come before the
 * records that need it are used.
 */
#include "library/records/RecordPorts.h"

#include "library/records/tutorial/TutorialStepLibItem.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

namespace {

struct WiredPorts {
    Core::Shared<IRecordPlayerPort> player;
    Core::Shared<IRecordAssetsPort> assets;
    Core::Shared<ITutorialTriggerFactory> tutorialTriggers;
};

WiredPorts& Wired() {
    // A local static is built on the first call, so a port can be set or read even while other
    // globals are still being initialised.
    static WiredPorts ports;
    return ports;
}

}  // namespace

void RecordPorts::SetPlayer(Core::Shared<IRecordPlayerPort> player) { Wired().player = std::move(player); }
void RecordPorts::SetAssets(Core::Shared<IRecordAssetsPort> assets) { Wired().assets = std::move(assets); }
void RecordPorts::SetTutorialTriggers(Core::Shared<ITutorialTriggerFactory> factory) {
    Wired().tutorialTriggers = std::move(factory);
}
// The slot keeps the shared reference and the caller gets a bare pointer, so a later SetPlayer may
// destroy the object behind it.
IRecordPlayerPort* RecordPorts::Player() { return Wired().player.Get(); }
IRecordAssetsPort* RecordPorts::Assets() { return Wired().assets.Get(); }
ITutorialTriggerFactory* RecordPorts::TutorialTriggers() { return Wired().tutorialTriggers.Get(); }

}  // namespace Quorlin::Game
