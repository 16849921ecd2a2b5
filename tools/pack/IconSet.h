#pragma once

#include <map>
#include <memory>
#include <string>

namespace Quorlin::Game::Pack {

/// Icons of an icon-set `icons.json` (bodies of SVG with a shared or per-icon size), read once.
class IconSet {
public:
    /// Reads the set; throws std::runtime_error when the file is missing or not an icon set.
    static std::shared_ptr<const IconSet> Load(const std::string& path);

    /// A complete SVG document for the icon, or an empty text when the set has no such icon.
    std::string Svg(const std::string& name) const;

private:
    struct Icon {
        std::string body;
        double width = 0, height = 0, left = 0, top = 0;
    };
    std::map<std::string, Icon> _icons;
    std::map<std::string, std::string> _aliases;
};

}  // namespace Quorlin::Game::Pack
