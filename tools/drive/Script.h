#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlin::Game::Drive {

/// One command of a scenario: a verb and its words, with where it came from.
struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;                ///< the line as written, for failure reports
    std::vector<std::string> words;  ///< the verb first; quoted words lose their quotes

    const std::string& Verb() const { return words.front(); }
    /// The word after the verb, or "" (used to pick two-word verbs such as "expect text").
    std::string_view Second() const { return words.size() > 1 ? std::string_view(words[1]) : std::string_view(); }
    std::string Where() const { return file + ":" + std::to_string(number); }
};

/// A line the parser cannot read, or a verb that refuses its words.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Splits one line into words: blanks separate, "double quotes" keep blanks and take \" and \\,
/// and # starts a comment outside quotes. Throws ScriptError for an unterminated quote.
std::vector<std::string> SplitWords(std::string_view line);

/// Reads a scenario: one command per line; blank lines and comments are skipped.
/// Throws ScriptError naming the file and line.
std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& file);

/// A duration or count: "12" frames, "1.5s" seconds of game time. Throws ScriptError.
struct Amount {
    bool seconds = false;
    double value = 0;
};
Amount ParseAmount(std::string_view word);

/// "720x1280". Throws ScriptError.
std::pair<int, int> ParseSize(std::string_view word);

/// A number, or a ScriptError that names what it was for.
double ParseNumber(std::string_view word, std::string_view what);

/// A whole number that is the whole word ("12", "-3"), or a ScriptError that names what it was for.
int ParseInt(std::string_view word, std::string_view what);

}  // namespace Quorlin::Game::Drive
