/*
 * Fills run-time format texts such as "{0,8:0.00}" and writes single numbers through a pattern.
 * Run scans the text, splits an item into index, alignment and pattern, and hands the chosen
 * argument to Apply, which picks plain text, a standard pattern or a custom one. Both pattern
 * paths first turn the number into a Decimal, so scaling, rounding and padding work on decimal
 * digits and not on binary floating point. Format errors are raised through Bad as FormatError;
 * TryFormat turns them into an empty result, while Format and FormatNumber let them reach the
 * caller.
 */
#include "base/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Quorlin::Core {
namespace {

constexpr std::size_t MaxWidth = 1000;  // alignment from data cannot ask for megabytes
// Standard enforces this limit by counting digits and uses the constant only in its message, so
// the two must change together.
constexpr std::size_t MaxPrecision = 99;

// Being noreturn, it can end a switch case or a branch without a return value after it.
[[noreturn]] void Bad(const std::string& why) { throw FormatError(why); }

/// A number as decimal digits: value = 0.digits × 10^point, sign apart.
struct Decimal {
    std::string digits;  // no leading zeros; empty for zero
    // 12.5 is "125" with point 2, 1200 is "12" with point 4, and 0.05 is "5" with point -1.
    int point = 0;
    // Can stay set when the digits are empty (-0.0, or a value rounded away), so the writers test
    // IsZero as well before they put a minus.
    bool negative = false;

    bool IsZero() const { return digits.empty(); }

    // Restores the normal form after digits were set or rounded; IsZero relies on it, since it
    // only looks for an empty string.
    void Trim() {
        std::size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, lead);
        // A dropped leading zero moves the point: "005" with point 1 becomes "5" with point -1,
        // still 0.05. Trailing zeros can go without touching the point.
        point -= static_cast<int>(lead);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }

    /// Keeps `decimals` digits after the point, rounding half away from zero.
    void Round(int decimals) {
        if (IsZero()) return;
        // The number of leading digits that survive. For 2.675 at two decimals it is 1 + 2 = 3:
        // "267" stays and the dropped 5 rounds it up to "268".
        int keep = point + decimals;
        // The value is below a tenth of the last kept place, so it becomes zero (0.004 at one
        // decimal gives keep -1). A keep of exactly 0 must go on, because 0.5 at no decimals still
        // rounds up to 1.
        if (keep < 0) {
            digits.clear();
            return Trim();
        }
        // Nothing is cut off here; Fraction supplies the missing zeros later.
        if (keep >= static_cast<int>(digits.size())) return;
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            // The carry runs left through the nines. 9.99 at one decimal keeps "99", which turns
            // to "00"; the carry leaves the front, so a 1 is put there and the point moves from 1
            // to 2, giving 10.
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        // Cleans up the zeros left by a carry or by the cut, and resets the point if no digit
        // remains.
        Trim();
    }

    /// The digits before the point, without leading zeros ("" for less than one).
    std::string Whole() const {
        if (point <= 0 || digits.empty()) return {};
        std::string whole =
            digits.substr(0, static_cast<std::size_t>(std::min<int>(point, static_cast<int>(digits.size()))));
        // Digits trimmed from the end come back as zeros: "12" with point 4 gives "1200".
        whole.append(static_cast<std::size_t>(std::max<int>(0, point - static_cast<int>(digits.size()))), '0');
        return whole;
    }

    /// Exactly `count` digits after the point.
    std::string Fraction(int count) const {
        std::string fraction;
        for (int i = 0; i < count; ++i) {
            // Positions outside the stored digits read as zero on either side. 0.05 has point -1,
            // so two places look at -1 and 0 and give "05".
            int at = point + i;
            fraction.push_back(at >= 0 && at < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(at)]
                                                                               : '0');
        }
        return fraction;
    }
};

// The common entry for standard and custom patterns. The result is trimmed, so zero of any kind
// has no digits; a text, a NaN or an infinity raises FormatError.
Decimal ToDecimal(const FormatArg& arg) {
    Decimal decimal;
    char buffer[64];
    switch (arg.GetKind()) {
        case FormatArg::Kind::Int: {
            auto value = arg.Int();
            decimal.negative = value < 0;
            // Negating as unsigned also works for the smallest 64-bit integer, whose magnitude
            // does not fit the signed type.
            auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
            decimal.digits.assign(buffer, end);
            decimal.point = static_cast<int>(decimal.digits.size());
            break;
        }
        case FormatArg::Kind::UInt: {
            auto end = std::to_chars(buffer, buffer + sizeof buffer, arg.UInt()).ptr;
            decimal.digits.assign(buffer, end);
            decimal.point = static_cast<int>(decimal.digits.size());
            break;
        }
        case FormatArg::Kind::Double: {
            // A float is stored widened to double and is narrowed again below, so that 0.1f yields
            // the single digit 1 and not the long digits of its double value.
            double value = arg.Double();
            if (!std::isfinite(value)) Bad("a pattern needs a finite number");
            decimal.negative = std::signbit(value);
            // The shortest digits that read back as the value: 2.675 rounds to 2.68, as written.
            auto result =
                arg.Single()
                    ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                                    std::chars_format::scientific)
                    : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
            // The text looks like "1.25e+01" for 12.5: the digits "125" are collected without the
            // point, and exponent 1 becomes point 2.
            std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
            auto e = text.find('e');
            for (char c : text.substr(0, e))
                if (c != '.') decimal.digits.push_back(c);
            int exponent = 0;
            auto exponentText = text.substr(e + 1);
            // from_chars does not accept a leading plus, though to_chars writes one.
            if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
            std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
            // Scientific form has one digit before its point while Decimal has none, hence the one
            // extra.
            decimal.point = exponent + 1;
            break;
        }
        case FormatArg::Kind::Text:
            Bad("a number pattern was given a text");
    }
    decimal.Trim();
    return decimal;
}

// Works from the right so that an inserted comma does not shift the places still to come:
// "1234567" gets one at 4, then at 1, giving "1,234,567".
void Group(std::string& whole) {
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), 1, ',');
}

// The form used without a pattern. NaN and infinities have a text here, whereas a number pattern
// rejects them.
std::string Plain(const FormatArg& arg) {
    char buffer[64];
    switch (arg.GetKind()) {
        case FormatArg::Kind::Int:
            return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, arg.Int()).ptr);
        case FormatArg::Kind::UInt:
            return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, arg.UInt()).ptr);
        case FormatArg::Kind::Double: {
            double value = arg.Double();
            if (std::isnan(value)) return "NaN";
            if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
            auto end = arg.Single() ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr
                                    : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
            return std::string(buffer, end);
        }
        case FormatArg::Kind::Text:
            return arg.Text();
    }
    return {};
}

/// "D2", "N0", "F1", "P0" and the like; nothing when the pattern is not a standard one.
std::optional<std::string> Standard(const FormatArg& arg, std::string_view pattern) {
    // Only a letter followed by nothing but digits counts as standard. "0.00" and "abc0" return
    // nothing and go on to Custom, but an unknown letter such as in "X2" is an error and is not
    // tried as a custom pattern.
    if (pattern.empty() || !std::isalpha(static_cast<unsigned char>(pattern[0]))) return std::nullopt;
    auto digits = pattern.substr(1);
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    int precision = -1;
    if (!digits.empty()) {
        // At most two digits keeps the atoi result within 0 to 99. The test is on length, so
        // "D005" is rejected too.
        if (digits.size() > 2)
            Bad("precision above " + std::to_string(MaxPrecision) + " in '" + std::string(pattern) + "'");
        precision = std::atoi(std::string(digits).c_str());
    }
    Decimal number = ToDecimal(arg);
    std::string out;
    switch (letter) {
        case 'D': {
            if (arg.GetKind() == FormatArg::Kind::Double) Bad("'" + std::string(pattern) + "' needs an integer");
            // The precision is a minimum count of digits, and the sign comes on top: -7 with "D2"
            // gives "-07".
            std::string whole = number.Whole();
            if (static_cast<int>(whole.size()) < precision)
                whole.insert(0, static_cast<std::size_t>(precision) - whole.size(), '0');
            if (whole.empty()) whole = "0";
            return (number.negative && !number.IsZero() ? "-" : "") + whole;
        }
        case 'F':
        case 'N':
        case 'P': {
            // Without digits in the pattern, F, N and P show two decimals.
            if (precision < 0) precision = 2;
            // Moving the point multiplies by 100 exactly. It must come before rounding: 0.125 with
            // "P1" becomes 12.5 and prints "12.5%".
            if (letter == 'P') number.point += 2;
            number.Round(precision);
            std::string whole = number.Whole();
            if (whole.empty()) whole = "0";
            if (letter != 'F') Group(whole);
            // Tested after rounding, so -0.001 with "F2" prints "0.00" without a minus.
            out = (number.negative && !number.IsZero() ? "-" : "") + whole;
            if (precision > 0) out += "." + number.Fraction(precision);
            if (letter == 'P') out += "%";
            return out;
        }
        default:
            Bad("unknown standard pattern '" + std::string(pattern) + "'");
    }
}

/// A custom pattern read into its pieces and the counts that shape the number.
struct CustomPattern {
    struct Piece {
        char kind;  // '0', '#', '.', '%', 'L' literal
        std::string text;
    };
    std::vector<Piece> pieces;
    // Places count all placeholders, zeros the digits that must be shown. "#,##0.0#" has 4 whole
    // places with 1 zero, and 2 fraction places with 1 zero.
    int wholePlaces = 0, wholeZeros = 0, fractionPlaces = 0, fractionZeros = 0;
    int scale = 0;    // thousands divided away by commas before the point or the end
    int percent = 0;  // hundreds multiplied in by '%'
    bool grouping = false;
};

/// Reads custom patterns of '0', '#', '.', ',', '%', quoted literals and other characters.
CustomPattern ParseCustom(std::string_view pattern) {
    CustomPattern parsed;
    auto& pieces = parsed.pieces;
    // A comma's meaning depends on what follows, so it is held as pending: a digit placeholder
    // makes it grouping, the point or the end makes it a division by 1000.
    bool seenPoint = false, pendingComma = false, firstZeroSeen = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0' || c == '#') {
            if (pendingComma && !seenPoint && parsed.wholePlaces > 0) parsed.grouping = true;
            pendingComma = false;
            if (seenPoint) {
                ++parsed.fractionPlaces;
                // The last '0' decides, so "0.#0" forces both decimals.
                if (c == '0') parsed.fractionZeros = parsed.fractionPlaces;
            } else {
                ++parsed.wholePlaces;
                if (c == '0') firstZeroSeen = true;
                // From the first '0' on, a '#' is forced as well: "0##" shows at least three
                // digits.
                if (firstZeroSeen) ++parsed.wholeZeros;
            }
            pieces.push_back({c, {}});
        } else if (c == '.') {
            if (pendingComma) parsed.scale += 1;
            pendingComma = false;
            if (seenPoint) continue;  // only the first point counts
            seenPoint = true;
            pieces.push_back({'.', {}});
        } else if (c == ',') {
            if (!seenPoint) {
                // A second comma in a row settles the one before it as scaling; "0,," thus ends
                // with scale 2 and shows 5000000 as 5.
                if (pendingComma) ++parsed.scale;
                pendingComma = true;
            }
        } else if (c == '%') {
            ++parsed.percent;
            pieces.push_back({'%', "%"});
        } else if (c == '\'' || c == '"') {
            // The literal runs to the next quote of the same kind, so the other kind may stand
            // inside it.
            auto end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) Bad("unclosed quote in '" + std::string(pattern) + "'");
            pieces.push_back({'L', std::string(pattern.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\') {
            if (i + 1 >= pattern.size()) Bad("pattern ends in a backslash");
            pieces.push_back({'L', std::string(1, pattern[++i])});
        } else if (c == ';') {
            Bad("pattern sections are not supported: '" + std::string(pattern) + "'");
        } else if ((c == 'E' || c == 'e') && i + 1 < pattern.size() &&
                   (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
            Bad("exponent patterns are not supported: '" + std::string(pattern) + "'");
        } else {
            pieces.push_back({'L', std::string(1, c)});
        }
    }
    if (pendingComma && !seenPoint) ++parsed.scale;  // commas right before the end divide by 1000
    if (parsed.wholePlaces == 0 && parsed.fractionPlaces == 0)
        Bad("pattern '" + std::string(pattern) + "' has no digit placeholder");
    return parsed;
}

/// Writes a number through a custom pattern.
std::string Custom(const FormatArg& arg, std::string_view text) {
    const CustomPattern pattern = ParseCustom(text);
    const int wholePlaces = pattern.wholePlaces;
    const bool grouping = pattern.grouping;

    Decimal number = ToDecimal(arg);
    // Scaling only moves the point: "0%" turns 0.5 into 50, and "0," turns 12000 into 12. It has
    // to precede Round, which counts decimals of the scaled value.
    number.point += 2 * pattern.percent - 3 * pattern.scale;
    if (number.IsZero()) number.point = 0;
    number.Round(pattern.fractionPlaces);

    std::string whole = number.Whole();
    if (static_cast<int>(whole.size()) < pattern.wholeZeros)
        whole.insert(0, static_cast<std::size_t>(pattern.wholeZeros) - whole.size(), '0');
    // Starts with all the decimals, then drops optional zeros from the end: 2.5 through "0.0##"
    // goes from "500" to "5".
    std::string fraction = number.Fraction(pattern.fractionPlaces);
    while (static_cast<int>(fraction.size()) > pattern.fractionZeros && fraction.back() == '0') fraction.pop_back();

    std::string out;
    // The minus goes before everything, literals included, so "'x'0" writes -5 as "-x5".
    if (number.negative && !number.IsZero()) out.push_back('-');
    int length = static_cast<int>(whole.size());
    int place = 0;  // index among the whole-number placeholders, left to right
    std::size_t fractionAt = 0;
    auto emitDigit = [&](int index) {  // index from the left of `whole`
        out.push_back(whole[static_cast<std::size_t>(index)]);
        int fromRight = length - 1 - index;
        // The comma follows a digit that has a multiple of three digits to its right, which holds
        // even when literals stand between the placeholders.
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
    };
    bool pointWritten = false;
    for (const auto& piece : pattern.pieces) {
        switch (piece.kind) {
            case '0':
            case '#':
                if (!pointWritten) {
                    int fromRight = wholePlaces - 1 - place;
                    // The first placeholder also takes the digits that have no place of their own:
                    // 1234 through "00" writes "123" here and "4" at the second. Later
                    // placeholders write nothing while the number is too short to reach them.
                    if (place == 0)
                        for (int i = 0; i < length - fromRight; ++i) emitDigit(i);
                    else if (fromRight < length)
                        emitDigit(length - 1 - fromRight);
                    ++place;
                } else if (fractionAt < fraction.size()) {
                    out.push_back(fraction[fractionAt++]);
                }
                break;
            case '.':
                pointWritten = true;
                if (wholePlaces == 0)  // ".00" still shows the whole part of 12.5
                    for (int i = 0; i < length; ++i) emitDigit(i);
                // With all decimals dropped the point goes too: 3 through "0.##" is "3".
                if (!fraction.empty()) out.push_back('.');
                break;
            default:
                out += piece.text;
        }
    }
    return out;
}

std::string Apply(const FormatArg& arg, std::string_view pattern) {
    // A text ignores its pattern, and so does a bool, which FormatArg holds as a text.
    if (pattern.empty() || arg.GetKind() == FormatArg::Kind::Text) return Plain(arg);
    if (auto standard = Standard(arg, pattern)) return *standard;
    return Custom(arg, pattern);
}

std::string Run(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            Bad("unmatched '}' at " + std::to_string(i) + " in \"" + std::string(format) + "\"");
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The first closing brace ends the item, even inside a quoted literal of the pattern.
        auto close = format.find('}', i);
        if (close == std::string_view::npos) Bad("unclosed '{' in \"" + std::string(format) + "\"");
        std::string_view item = format.substr(i + 1, close - i - 1);
        if (item.find('{') != std::string_view::npos) Bad("'{' inside an item in \"" + std::string(format) + "\"");
        i = close;

        std::string_view pattern;
        // The colon is split off before the comma is looked for, so the comma in "{0:#,##0}" stays
        // in the pattern and is not read as an alignment.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            pattern = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::string_view alignment;
        bool aligned = false;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            alignment = item.substr(comma + 1);
            item = item.substr(0, comma);
            aligned = true;
        }
        auto trim = [](std::string_view text) {
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
            return text;
        };
        item = trim(item);
        alignment = trim(alignment);

        std::size_t index = 0;
        auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
        // from_chars stops at the first character it cannot use, so the end is checked too; "1x"
        // would otherwise pass as 1.
        if (item.empty() || parsed.ec != std::errc() || parsed.ptr != item.data() + item.size())
            Bad("bad index '" + std::string(item) + "' in \"" + std::string(format) + "\"");
        if (index >= args.size())
            Bad("index " + std::to_string(index) + " with " + std::to_string(args.size()) + " arguments in \"" +
                std::string(format) + "\"");

        long width = 0;
        if (aligned) {
            auto end = alignment.data() + alignment.size();
            auto result = std::from_chars(alignment.data(), end, width);
            if (result.ec != std::errc() || result.ptr != end) Bad("bad alignment '" + std::string(alignment) + "'");
            if (static_cast<std::size_t>(std::labs(width)) > MaxWidth)
                Bad("alignment above " + std::to_string(MaxWidth));
        }
        std::string text = Apply(args[index], pattern);
        auto pad = static_cast<std::size_t>(std::labs(width));
        // Alignment only pads; a longer text is written whole.
        if (text.size() < pad) {
            if (width > 0) out.append(pad - text.size(), ' ');
            out += text;
            if (width < 0) out.append(pad - text.size(), ' ');
        } else {
            out += text;
        }
    }
    return out;
}

}  // namespace

std::string FormatNumber(const FormatArg& number, std::string_view pattern) { return Apply(number, pattern); }

std::string Format(std::string_view format, std::span<const FormatArg> args) { return Run(format, args); }

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    // Only format errors become an empty result; other exceptions, such as a failed allocation,
    // pass through.
    try {
        return Run(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace Quorlin::Core
