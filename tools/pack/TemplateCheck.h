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

/// Checks what a template refers to: every `from` template, and every sprite, clip and sound
/// named by an attribute (`sprite`, `clip`, `sound`, `font`, a name ending in those words, or an
/// AudioSource's `clipName`) exists in
/// `bundles` (the template's own bundle and its dependencies). Throws ContentError with the line.
void CheckTemplateReferences(const std::string& text, const std::string& file, const std::vector<std::string>& bundles,
                             const ContentNames& names);

}  // namespace Quorlin::Game::Pack
