/*
 * Decodes, checks, writes, cuts and case-maps UTF-8 text. SequenceAt is the single judge of what
 * is well formed, and the readers reach it directly or through Next. Next steps one byte over
 * malformed input, so the loops built on it come to an end on any bytes. Case mapping works on
 * single code points by ranges and offsets; the string forms decode, map and append again through
 * MapCase.
 */
#include "base/text/Utf8.h"

namespace Quorlin::Core::Utf8 {
namespace {

/// The length of a well-formed sequence starting at `position`, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t position, char32_t& codePoint) {
    // Reads without a bounds check, so the caller must pass a position inside the text;
    // continuation checks the later bytes, which makes a cut-off sequence return 0.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[position + i]); };
    auto continuation = [&](std::size_t i) { return position + i < text.size() && (byte(i) & 0xC0) == 0x80; };
    unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length;
    char32_t value;
    char32_t minimum;
    // Leads C0 and C1 could only begin overlong forms, and those above F4 only values past
    // U+10FFFF, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, value = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, value = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, value = lead & 0x07, minimum = 0x10000;
    else
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!continuation(i)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 2, 0x82, 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // The minimum rejects overlong forms such as E0 80 80, which the lead byte alone does not
    // reveal. Surrogates are rejected too.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

/// Pairs where the upper case is even and the lower case the next odd code point.
bool EvenUpperPair(char32_t c) {
    // The ranges leave out code points that break the pattern, such as U+0130, U+0131 and U+0138;
    // ToUpper and ToLower treat the first two on their own.
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
           (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F) ||
           (c >= 0x03D8 && c <= 0x03EF);
}

/// Pairs where the upper case is odd and the lower case the next even code point.
bool OddUpperPair(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    // At the end it returns 0 without moving. A real U+0000 also decodes as 0, so loops should
    // test the position and not the result.
    if (position >= text.size()) return 0;
    char32_t codePoint = 0;
    std::size_t length = SequenceAt(text, position, codePoint);
    if (length == 0) {
        ++position;
        return Replacement;
    }
    position += length;
    return codePoint;
}

bool IsValid(std::string_view text) {
    // Filled by SequenceAt but not used here; an empty text is valid.
    char32_t codePoint;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceAt(text, i, codePoint);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

void Append(std::string& out, char32_t c) {
    // Replaced before the size is chosen, so what is appended is well formed for any argument.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 is written as C3 A9: its top bits go in the lead byte, the low six in the second.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) Next(text, i);
    return count;
}

std::string_view CutToCodePoints(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    // Stops at the end of a short text, so a large count returns all of it. The result is a view
    // into the caller's storage.
    for (std::size_t n = 0; n < count && position < text.size(); ++n) Next(text, position);
    return text.substr(0, position);
}

std::string_view CutToBytes(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t next = position;
        Next(text, next);
        // The step is tried on a copy and kept only if it fits: "aé" takes three bytes, so a limit
        // of 2 gives "a".
        if (next > bytes) break;
        position = next;
    }
    return text.substr(0, position);
}

char32_t ToUpper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if (c < 0x100) {
        // F7 is the division sign and has no case; D7, the multiplication sign, is the matching
        // exception in ToLower.
        if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
        if (c == 0xFF) return 0x0178;
        // The micro sign goes to Greek capital mu, whose lower case is U+03BC, so this mapping
        // does not come back to where it began.
        if (c == 0xB5) return 0x039C;
        return c;
    }
    if (c == 0x0131) return 'I';
    if (c == 0x017F) return 'S';
    if (EvenUpperPair(c)) return (c & 1) ? c - 1 : c;
    if (OddUpperPair(c)) return (c & 1) ? c : c - 1;
    // Greek.
    if (c >= 0x03B1 && c <= 0x03C9) return c == 0x03C2 ? 0x03A3 : c - 0x20;
    if (c == 0x03AC) return 0x0386;
    // The accented vowels lie at other distances from their capitals than the plain letters, hence
    // their own offsets: U+03AD less 0x25 is U+0388.
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;
    if (c == 0x03CA || c == 0x03CB) return c - 0x20;
    // Cyrillic.
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    if (c == 0x04CF) return 0x04C0;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c < 0x100) return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c;
    if (c == 0x0130) return 'i';
    if (c == 0x0178) return 0xFF;
    if (EvenUpperPair(c)) return (c & 1) ? c : c + 1;
    if (OddUpperPair(c)) return (c & 1) ? c + 1 : c;
    // Skips the unassigned U+03A2. Capital sigma becomes U+03C3 wherever it stands, as no
    // neighbouring letter is looked at.
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return c + 0x3F;
    if (c == 0x03AA || c == 0x03AB) return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c == 0x04C0) return 0x04CF;
    return c;
}

namespace {

template <class Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    // Enough for the two maps used below, since neither gives a character more bytes than it had;
    // some shrink, such as U+0131 to "I".
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // Next would not do here: it turns a bad byte into Replacement, and the byte itself would
        // be lost.
        std::size_t length = SequenceAt(text, i, c);
        if (length == 0) {  // invalid bytes pass through untouched
            out.push_back(text[i++]);
            continue;
        }
        Append(out, map(c));
        i += length;
    }
    return out;
}

}  // namespace

std::string ToUpper(std::string_view text) {
    // The lambda picks the code point overload; the bare name ToUpper is overloaded and could not
    // be deduced as a template argument.
    return MapCase(text, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view text) {
    return MapCase(text, [](char32_t c) { return ToLower(c); });
}

}  // namespace Quorlin::Core::Utf8
