/*
 * Turns scenario text into lines of words, and single words into numbers, amounts and sizes.
 * ParseScript cuts the text into lines and hands each to SplitWords; the other parsers are for the
 * words that come out of it. Input they cannot read ends in a ScriptError that quotes the word or
 * names the place, so no half-read value is returned.
 */
#include "drive/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Quorlin::Game::Drive {

// Quotes and # have a meaning only where a word starts: a#b is one word, and ab"c d" gives the two
// words ab"c and d". A carriage return counts as a blank, so lines with Windows endings read the
// same.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as it is, so "a\tb" keeps both the
                // backslash and the t.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    q = line[i++];
                } else if (q == '\\' && i < line.size() && line[i] == 'n') {
                    q = '\n';  // a line break, for labels of two lines
                    ++i;
                }
                word += q;
            }
            if (!closed) throw ScriptError("unterminated quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // An empty pair of quotes is pushed as an empty word, which lets a script pass an empty
        // argument.
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& file) {
    std::vector<ScriptLine> lines;
    std::istringstream in{std::string(text)};
    std::string raw;
    // The number goes up for blank and comment lines too, so that it matches what an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        ScriptLine line{file, number, raw, {}};
        try {
            line.words = SplitWords(raw);
        } catch (const ScriptError& error) {
            throw ScriptError(line.Where() + ": " + error.what());
        }
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// The number must fill the word: "12px" stops early and is refused. The check for finite values is
// needed because from_chars also accepts "inf" and "nan".
double ParseNumber(std::string_view word, std::string_view what) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw ScriptError("expected a number for " + std::string(what) + ", got '" + std::string(word) + "'");
    return value;
}

// "1.5" is refused because reading stops at the point, and 2147483648 because it does not fit a
// 32-bit int.
int ParseInt(std::string_view word, std::string_view what) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw ScriptError("expected a whole number for " + std::string(what) + ", got '" + std::string(word) + "'");
    return value;
}

// "1.5s" gives 1.5 seconds and "12" gives 12 frames; "1.5" is refused, as frames must be whole,
// and so is a negative amount of either kind.
Amount ParseAmount(std::string_view word) {
    Amount amount;
    if (!word.empty() && word.back() == 's') {
        amount.seconds = true;
        word.remove_suffix(1);
    }
    amount.value = ParseNumber(word, amount.seconds ? "seconds" : "frames");
    if (amount.value < 0 || (!amount.seconds && amount.value != std::floor(amount.value)))
        throw ScriptError("'" + std::string(word) + "' is not a whole number of frames or seconds like 1.5s");
    return amount;
}

std::pair<int, int> ParseSize(std::string_view word) {
    auto x = word.find('x');
    if (x == std::string_view::npos)
        throw ScriptError("expected a size like 720x1280, got '" + std::string(word) + "'");
    double w = ParseNumber(word.substr(0, x), "width"), h = ParseNumber(word.substr(x + 1), "height");
    // The range is checked while the values are still doubles, so the casts below cannot overflow.
    // "720x1280" passes; "0x10" and "9000x10" do not.
    if (w < 1 || h < 1 || w > 8192 || h > 8192 || w != std::floor(w) || h != std::floor(h))
        throw ScriptError("size out of range: '" + std::string(word) + "'");
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace Quorlin::Game::Drive
