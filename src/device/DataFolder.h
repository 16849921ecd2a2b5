#pragma once

#include <string>

namespace Quorlin::Device {

/// The folder that holds the player's data: `--data DIR` when given, else
/// $XDG_DATA_HOME/lumora, else ~/.local/share/lumora.
class DataFolder {
public:
    static const std::string& Path();
    /// Sets the folder (the `--data` option); an empty path restores the default.
    static void Set(std::string path);
    static std::string Default();
    /// A file inside the folder: DataFolder::File("settings.json").
    static std::string File(const std::string& name);
};

}  // namespace Quorlin::Device
