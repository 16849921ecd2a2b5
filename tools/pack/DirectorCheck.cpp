/*
 * Finds the TimelineDirector elements of one template's XML, at any depth, and turns their bad
 * references into faults. The caller's callback gives the text of the named timeline, which is
 * parsed afresh for each element before the words of its bindings are looked up in it. Faults
 * gather in one list, so a bad element or binding does not hide the next one.
 */
#include "pack/DirectorCheck.h"

#include <pugixml.hpp>

#include <sstream>

#include "pack/XmlCheck.h"
#include "stage/timeline/Timeline.h"

namespace Quorlin::Game::Pack {
namespace {

constexpr const char* DirectorElement = "TimelineDirector";

/// The words of a list field, as templates read them: parted by blanks.
std::vector<std::string> DirectorWords(const std::string& value) {
    std::vector<std::string> words;
    std::istringstream in(value);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::vector<Stage::TemplateError> CheckDirectors(
    const std::string& name, const std::string& text,
    const std::function<std::optional<std::string>(std::string_view name)>& timelineText) {
    std::vector<Stage::TemplateError> faults;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return faults;  // the template checker reports it
    for (const auto& found : document.select_nodes((std::string("//") + DirectorElement).c_str())) {
        const auto element = found.node();
        // The offset counts into the very text that was parsed. Faults of the bindings share this
        // line, even when the attribute stands further down.
        const int line = LineOfOffset(text, element.offset_debug());
        const std::string timelineName = element.attribute("timeline").value();
        if (timelineName.empty()) continue;  // set by code
        const auto source = timelineText(timelineName);
        if (!source) {
            faults.push_back({name, line, "missing timeline '" + timelineName + "'"});
            continue;
        }
        const auto timeline = Stage::Timeline::Parse(*source, timelineName);  // its own faults are its file's
        for (const auto& binding : DirectorWords(element.attribute("bindings").value())) {
            // The first '=' parts track from path, and an empty path passes: "Door=" looks up
            // "Door", while "Door" and "=a/b" are malformed.
            const auto eq = binding.find('=');
            if (eq == std::string::npos || eq == 0)
                faults.push_back({name, line, "a binding is Track=path, not '" + binding + "'"});
            else if (!timeline->FindTrack(binding.substr(0, eq)))
                faults.push_back(
                    {name, line, "timeline '" + timelineName + "' has no track '" + binding.substr(0, eq) + "'"});
        }
    }
    return faults;
}

}  // namespace Quorlin::Game::Pack
