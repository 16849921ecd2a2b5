#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/templates/TemplateError.h"

namespace Quorlin::Stage {

/// Reads the `key=value` words of a timeline line into anything that lists its fields with a
/// Bind (tracks, clip data, markers), as templates do: numbers, true/false, enumerations by name,
/// vectors, colours, texts. An unknown key, a value that does not parse or a word that is not
/// `key=value` is a fault of that line; the other fields are still read.
class TimelineFields {
public:
    using BindFunction = std::function<void(Core::Fields& fields)>;

    /// Applies words[from...] to `bind`; `type` names the kind in faults ("'X' has no field 'y'").
    static void Apply(std::string_view type, const std::vector<std::string>& words, std::size_t from,
                      const BindFunction& bind, std::string_view file, int line, std::vector<TemplateError>& errors);
    /// Splits a line into words: blanks part them, double quotes keep blanks inside a word (and
    /// are dropped), so `name="a b"` is one word `name=a b`; a word that starts with `#` begins a
    /// comment to the end of the line.
    static std::vector<std::string> Words(std::string_view line);

    /// Every application made on this thread while a note is open, so the checker can look at
    /// the assets the fields name.
    struct Applied {
        std::string type;
        std::vector<std::pair<std::string, std::string>> values;
        BindFunction bind;
        int line = 0;
    };
    static void BeginNotes(std::vector<Applied>* notes);
    static void EndNotes();
};

}  // namespace Quorlin::Stage
