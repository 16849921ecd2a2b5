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

/// Checks the names the stage's template checker does not know as assets: every font a `font`
/// field names (or a field whose name ends in "font") and every clip of an Animator's `inline`
/// states must be in `bundles` (the template's own bundle and its dependencies). Text that is not
/// a template is left to that checker. Throws ContentError with the line.
void CheckTemplateAssets(const std::string& text, const std::string& file, const std::vector<std::string>& bundles,
                         const ContentNames& names);

}  // namespace Quorlin::Game::Pack
