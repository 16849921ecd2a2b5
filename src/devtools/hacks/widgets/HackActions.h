#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Quorlin::Stage {
class InputField;
}

namespace Quorlin::Game::HUDDebug {

/// The change a field asks for: its whole number times `factor`, when that product fits 32 bits
/// and so does `current` plus it. None otherwise, and the widget then stops where it is.
std::optional<std::int32_t> ReadChange(const Stage::InputField* field, std::int64_t factor, std::int64_t current);

/// The game's soft restart (with a reload of the content library when asked), when a screen
/// manager exists.
void SoftRestart(bool reloadLibrary);

/// Empties the bundle cache of every downloaded bundle; false when the cache refused one.
bool ClearBundleCache();

/// Deletes everything inside `root`: files, folders and links, never what a link points to, and
/// nothing outside `root`. An empty path, the file system's root, a missing folder or a folder
/// that is itself a link is left alone (false). Errors are skipped; true when all went.
bool ClearFolderContents(const std::filesystem::path& root);

}  // namespace Quorlin::Game::HUDDebug
