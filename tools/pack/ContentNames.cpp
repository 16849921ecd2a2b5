#include "pack/ContentNames.h"

#include <algorithm>
#include <cctype>

namespace Quorlin::Game::Pack {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Strips the kind's folder and extension, so "templates/kit/Window.xml", "kit/Window.xml" and
// "kit/Window" name the same template.
std::string Normalise(const std::string& value, const char* folder, const char* extension) {
    auto name = Lower(value);
    if (name.rfind(folder, 0) == 0) name.erase(0, std::char_traits<char>::length(folder));
    if (EndsWith(name, extension)) name.resize(name.size() - std::char_traits<char>::length(extension));
    return name;
}

}  // namespace

bool NameVisible(const std::map<std::string, std::set<std::string>>& table, const std::vector<std::string>& bundles,
                 const std::string& value, const char* folder, const char* extension) {
    const auto name = Normalise(value, folder, extension);
    for (const auto& bundle : bundles) {
        const auto found = table.find(bundle);
        if (found == table.end()) continue;
        if (found->second.count(name)) return true;
        // A bare name ("Window") matches the file of that name in any folder of the bundle.
        if (name.find('/') == std::string::npos) {
            for (const auto& full : found->second) {
                if (EndsWith(full, "/" + name)) return true;
            }
        }
    }
    return false;
}

}  // namespace Quorlin::Game::Pack
