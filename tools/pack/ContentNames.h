#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// The names each bundle defines, lower case: sprites ("kit/button_green"), templates
/// ("kit/window"), clips ("kit/windowshow"), sounds ("kit/click") and fonts ("fonts/nunito-black").
struct ContentNames {
    std::map<std::string, std::set<std::string>> sprites, templates, clips, sounds, fonts;
};

/// Whether `name` (written as "kit/click", "sounds/kit/click.wav" or a bare "click") is one of
/// `table`'s names in any of `bundles`; `folder` and `extension` are the kind's ("sounds/", ".wav").
bool NameVisible(const std::map<std::string, std::set<std::string>>& table, const std::vector<std::string>& bundles,
                 const std::string& name, const char* folder, const char* extension);

}  // namespace Quorlin::Game::Pack
