#pragma once

namespace Quorlin::Device {
class KeyValueStore;
}

namespace Quorlin::Game::HUDDebug {

/// The stored settings the developer tools keep between runs: the data folder's settings store,
/// or the store a test puts in its place.
Device::KeyValueStore& StoredSettings();
/// Puts `store` in place of the data folder's (tests); null gives the data folder's back.
void SetStoredSettings(Device::KeyValueStore* store);

}  // namespace Quorlin::Game::HUDDebug
