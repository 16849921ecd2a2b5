/*
 * Reads an icon-set JSON file into a map of icons and a map of aliases, and wraps an icon's body
 * in an svg element on request. Load settles the sizes once, so Svg needs nothing but the two
 * maps.
 */
#include "pack/IconSet.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "base/fields/Json.h"

namespace Quorlin::Game::Pack {

namespace {

/// The parts of an icon-set file the packer uses; sizes missing on an icon come from the set.
struct IconRecord {
    std::optional<std::string> body;
    std::optional<double> width, height;
    double left = 0, top = 0;
    void Bind(Core::Fields& fields) { FIELDS(fields, body, width, height, left, top); }
};

struct AliasRecord {
    std::optional<std::string> parent;
    void Bind(Core::Fields& fields) { FIELDS(fields, parent); }
};

struct IconSetFile {
    // 16 holds when neither the icon nor the set gives a size.
    double width = 16, height = 16;
    // Load refuses a file that leaves this unset, but an empty map passes.
    std::optional<std::map<std::string, IconRecord>> icons;
    std::map<std::string, AliasRecord> aliases;
    void Bind(Core::Fields& fields) { FIELDS(fields, width, height, icons, aliases); }
};

// Stream output drops trailing zeros: 24 gives "24", where std::to_string would give "24.000000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::shared_ptr<const IconSet> IconSet::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the icon set " + path + " (run npm ci)");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    IconSetFile json;
    std::string error;
    if (!Core::Json::FromJson(text, json, &error) || !json.icons)
        throw std::runtime_error(path + " is not an icon set" + (error.empty() ? "" : " (" + error + ")"));
    auto set = std::make_shared<IconSet>();
    for (auto& [name, value] : *json.icons) {
        if (!value.body) continue;
        set->_icons[name] = {std::move(*value.body), value.width.value_or(json.width),
                             value.height.value_or(json.height), value.left, value.top};
    }
    // The target is not looked up here; an alias that leads nowhere shows as an empty text from
    // Svg.
    for (auto& [name, value] : json.aliases)
        if (value.parent) set->_aliases[name] = std::move(*value.parent);
    return set;
}

std::string IconSet::Svg(const std::string& name) const {
    std::string key = name;
    // An icon wins over an alias of the same name. The limit of 8 hops ends a circle such as a to
    // b to a, which then finds no icon.
    for (int hops = 0; hops < 8 && !_icons.count(key) && _aliases.count(key); ++hops) key = _aliases.at(key);
    const auto found = _icons.find(key);
    if (found == _icons.end()) return {};
    const auto& icon = found->second;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           Number(icon.width) + "\" height=\"" + Number(icon.height) + "\" viewBox=\"" + Number(icon.left) + " " +
           Number(icon.top) + " " + Number(icon.width) + " " + Number(icon.height) + "\">" + icon.body + "</svg>";
}

}  // namespace Quorlin::Game::Pack
