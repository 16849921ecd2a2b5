#pragma once

#include <map>
#include <string>

#include "app/AppOptions.h"
#include "base/Ref.h"
#include "device/KeyValueStore.h"

namespace Quorlin::Stage {
class Host;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The start settings: the shipped config/*.json with `--config FILE` (one flat JSON object) laid
/// over them; the same values as Core::GameConfig::Instance().
using ConfigValues = std::map<std::string, Device::KeyValueStore::Value, std::less<>>;
const ConfigValues& Config();

/// Sets the data folder, reads the config file, opens the shipped bundles and points the
/// stage's loaders at them. Throws std::runtime_error with a reason the player can act on.
void OpenContent(const AppOptions& options);

/// A root canvas, scaled from 1080 x 1920 (turned in landscape), with the camera that looks at it.
Core::Ref<Stage::Node> CreateCanvas();

/// Connects what the stage's host loop cannot reach by itself: the device's HTTP answers are
/// delivered every frame before Update.
void WireHost(Stage::Host& host);

/// The frame hub's node, made afresh, and the hub started.
void CreateFrameHub();

/// Brings the game to its first screen in the current world: the frame hub, OpenContent, then
/// the title scene.
void StartGame(const AppOptions& options);

}  // namespace Quorlin::Game
