/*
 * Walks a stage template's XML and throws ContentError at the first font or animation clip that
 * the given bundles do not define. Names are lower-cased and stripped of folder and extension
 * before the lookup, so the tables must hold their names in that same form. NameVisible offers the
 * same lookup for any table and answers yes or no instead of throwing.
 */
#include "pack/TemplateCheck.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "pack/ContentError.h"
#include "pack/XmlCheck.h"

namespace Quorlin::Game::Pack {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, so the lambda takes each byte as unsigned
    // char; bytes above 127 would otherwise arrive negative where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the subtraction would wrap around for a tail longer than
    // the text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Strips the kind's folder and extension, so "templates/kit/Window.xml", "kit/Window.xml" and
// "kit/Window" name the same template.
std::string Normalise(const std::string& value, const char* folder, const char* extension) {
    // Lowering comes before the prefix and suffix tests, so "Clips/Kit/WindowShow.CLIP" also ends
    // as "kit/windowshow". An empty folder, as fonts pass, matches and erases nothing.
    auto name = Lower(value);
    if (name.rfind(folder, 0) == 0) name.erase(0, std::char_traits<char>::length(folder));
    if (EndsWith(name, extension)) name.resize(name.size() - std::char_traits<char>::length(extension));
    return name;
}

bool Defined(const std::map<std::string, std::set<std::string>>& table, const std::vector<std::string>& bundles,
             const std::string& name) {
    for (const auto& bundle : bundles) {
        const auto found = table.find(bundle);
        // A bundle without an entry of this kind defines nothing; the search goes on with the next
        // one.
        if (found == table.end()) continue;
        if (found->second.count(name)) return true;
        // A bare name ("Window") matches the file of that name in any folder of the bundle.
        if (name.find('/') == std::string::npos) {
            for (const auto& full : found->second) {
                // The slash keeps the match to whole file names: "window" finds "kit/window" but
                // not "kit/mainwindow".
                if (EndsWith(full, "/" + name)) return true;
            }
        }
    }
    return false;
}

// Holds only references to the caller's data, so it must not outlive the call that creates it.
struct Walker {
    const std::string& text;
    const std::string& file;
    const std::vector<std::string>& bundles;
    const ContentNames& names;

    void Need(const std::map<std::string, std::set<std::string>>& table, const std::string& name, const char* kind,
              const pugi::xml_node& node) const {
        if (!Defined(table, bundles, name))
            throw ContentError(file, LineOfOffset(text, node.offset_debug()),
                               std::string("missing ") + kind + " \"" + name + "\" on <" + node.name() + ">");
    }

    // An inline state list: "state Show kit/WindowShow; state Hide kit/WindowHide speed 2".
    void NeedStateClips(const std::string& list, const pugi::xml_node& node) const {
        std::istringstream lines(list);
        // For "state Show kit/WindowShow; state Hide kit/WindowHide speed 2" this looks up
        // "kit/windowshow" and "kit/windowhide". Words after the clip are ignored, and so are
        // parts with fewer than three words or another command.
        for (std::string line; std::getline(lines, line, ';');) {
            std::istringstream words(line);
            std::string command, state, clip;
            if (words >> command >> state >> clip && command == "state")
                Need(names.clips, Normalise(clip, "clips/", ".clip"), "clip", node);
        }
    }

    void Visit(const pugi::xml_node& node) const {
        for (const auto& attribute : node.attributes()) {
            const std::string key = Lower(attribute.name());
            const std::string value = attribute.value();
            // Empty values and values starting with '#' are not looked up.
            if (value.empty() || value[0] == '#') continue;
            if (EndsWith(key, "font")) Need(names.fonts, Normalise(value, "", ".ttf"), "font", node);
            if (key == "inline" && std::string(node.name()) == "Animator") NeedStateClips(value, node);
        }
        // Children follow their parent's own attributes, so the fault reported is the first in
        // document order.
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element) Visit(child);
        }
    }
};

}  // namespace

bool NameVisible(const std::map<std::string, std::set<std::string>>& table, const std::vector<std::string>& bundles,
                 const std::string& name, const char* folder, const char* extension) {
    return Defined(table, bundles, Normalise(name, folder, extension));
}

void CheckTemplateAssets(const std::string& text, const std::string& file, const std::vector<std::string>& bundles,
                         const ContentNames& names) {
    pugi::xml_document document;
    // Syntax and the <Node> root are the template checker's to report.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return;
    const auto root = document.document_element();
    if (!root || std::string(root.name()) != "Node") return;
    Walker{text, file, bundles, names}.Visit(root);
}

}  // namespace Quorlin::Game::Pack
