/*
 * Turns a line of timeline text into field values: Words cuts the line into words, and Apply feeds
 * the key=value words to whatever the bind function lists. Faults are appended to the caller's
 * list and reading goes on. While a note list is open on the thread, Apply also records there what
 * it applied.
 */
#include "stage/timeline/TimelineFields.h"

#include <cctype>

#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

// Kept per thread, so a note open on one thread does not collect what another applies. The list
// belongs to the caller of BeginNotes and has to live until EndNotes.
thread_local std::vector<TimelineFields::Applied>* notes = nullptr;

}  // namespace

std::vector<std::string> TimelineFields::Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;  // a comment to the end of the line
        std::string word;
        bool quoted = false;
        // A quote toggles anywhere in a word, so `name="a b"c` gives `name=a bc`; one left open
        // runs to the end of the line.
        for (; i < line.size(); ++i) {
            char c = line[i];
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (!quoted && std::isspace(static_cast<unsigned char>(c))) break;
            word += c;
        }
        words.push_back(std::move(word));
    }
    return words;
}

void TimelineFields::Apply(std::string_view type, const std::vector<std::string>& words, std::size_t from,
                           const BindFunction& bind, std::string_view file, int line,
                           std::vector<TemplateError>& errors) {
    auto fail = [&](std::string reason) { errors.push_back({std::string(file), line, std::move(reason)}); };
    TextFields::Values values;
    std::vector<std::pair<std::string, std::string>> ordered;
    for (std::size_t i = from; i < words.size(); ++i) {
        // Only the first `=` splits, so `a=b=c` is key `a` with value `b=c`.
        auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            fail("expected key=value, not '" + words[i] + "'");
            continue;
        }
        auto key = words[i].substr(0, eq);
        auto value = words[i].substr(eq + 1);
        // A repeated key is a fault, yet the later value is the one bound; `ordered` keeps both
        // for the notes.
        if (values.contains(key)) fail("'" + key + "' is given twice");
        values[key] = value;
        ordered.emplace_back(key, value);
    }
    if (values.empty()) return;
    TextFields reader(values, {}, [&](std::string_view key, std::string_view reason) {
        fail("'" + std::string(key) + "': " + std::string(reason));
    });
    bind(reader);
    // Used is complete only once bind has run, so unknown keys are looked for after it.
    for (auto& [key, value] : values)
        if (!reader.Used().contains(key)) fail("'" + std::string(type) + "' has no field '" + key + "'");
    if (notes) notes->push_back({std::string(type), std::move(ordered), bind, line});
}

void TimelineFields::BeginNotes(std::vector<Applied>* into) { notes = into; }

void TimelineFields::EndNotes() { notes = nullptr; }

}  // namespace Quorlin::Stage
