#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace Quorlin::Core::Utf8 {

/// Invalid bytes decode as this, one byte at a time.
constexpr char32_t Replacement = 0xFFFD;

bool IsValid(std::string_view text);
/// Decodes the code point at `position` and moves past it; an invalid byte gives Replacement
/// and moves by one byte.
char32_t Next(std::string_view text, std::size_t& position);
/// Appends the UTF-8 form of a code point (Replacement for surrogates and values past U+10FFFF).
void Append(std::string& out, char32_t codePoint);
/// The number of code points (an invalid byte counts as one).
std::size_t Length(std::string_view text);

/// The longest prefix of at most `count` code points.
std::string_view CutToCodePoints(std::string_view text, std::size_t count);
/// The longest prefix of at most `bytes` bytes that does not split a code point.
std::string_view CutToBytes(std::string_view text, std::size_t bytes);

/// Simple case mapping for Latin (with Latin-1 and Extended-A), Greek and Cyrillic; other
/// characters and invalid bytes are kept as they are.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// `for (char32_t c : Utf8::CodePoints(text))`
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : _text(text) {}

    class Iterator {
    public:
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t position) : _text(text), _position(position) { Load(); }
        char32_t operator*() const { return _current; }
        Iterator& operator++() {
            _position = _next;
            Load();
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iterator& other) const { return _position == other._position; }
        /// Byte offset of the current code point.
        std::size_t Offset() const { return _position; }

    private:
        void Load() {
            _next = _position;
            if (_position < _text.size()) _current = Next(_text, _next);
        }
        std::string_view _text;
        std::size_t _position = 0;
        std::size_t _next = 0;
        char32_t _current = 0;
    };

    Iterator begin() const { return Iterator(_text, 0); }
    Iterator end() const { return Iterator(_text, _text.size()); }

private:
    std::string_view _text;
};

}  // namespace Quorlin::Core::Utf8
