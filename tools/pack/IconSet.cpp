#include "pack/IconSet.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quorlin::Game::Pack {

namespace {

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::shared_ptr<const IconSet> IconSet::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the icon set " + path + " (run npm ci)");
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.contains("icons") || !json["icons"].is_object())
        throw std::runtime_error(path + " is not an icon set");
    auto set = std::make_shared<IconSet>();
    const double width = json.value("width", 16.0), height = json.value("height", 16.0);
    for (const auto& [name, value] : json["icons"].items()) {
        if (!value.contains("body") || !value["body"].is_string()) continue;
        set->_icons[name] = {value["body"].get<std::string>(), value.value("width", width),
                             value.value("height", height), value.value("left", 0.0), value.value("top", 0.0)};
    }
    if (json.contains("aliases") && json["aliases"].is_object()) {
        for (const auto& [name, value] : json["aliases"].items()) {
            if (value.contains("parent") && value["parent"].is_string())
                set->_aliases[name] = value["parent"].get<std::string>();
        }
    }
    return set;
}

std::string IconSet::Svg(const std::string& name) const {
    std::string key = name;
    for (int hops = 0; hops < 8 && !_icons.count(key) && _aliases.count(key); ++hops) key = _aliases.at(key);
    const auto found = _icons.find(key);
    if (found == _icons.end()) return {};
    const auto& icon = found->second;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
           Number(icon.width) + "\" height=\"" + Number(icon.height) + "\" viewBox=\"" + Number(icon.left) + " " +
           Number(icon.top) + " " + Number(icon.width) + " " + Number(icon.height) + "\">" + icon.body + "</svg>";
}

}  // namespace Quorlin::Game::Pack
