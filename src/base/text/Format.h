#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorlin::Core {

/// Thrown by Format when a format text from data is malformed or does not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a run-time format: a number or a text.
class FormatArg {
public:
    enum class Kind { Int, UInt, Double, Text };

    FormatArg() = default;
    template <std::signed_integral T>
    FormatArg(T value) : _kind(Kind::Int), _int(value) {}
    template <std::unsigned_integral T>
    requires(!std::is_same_v<T, bool>) FormatArg(T value) : _kind(Kind::UInt), _uint(value) {}
    FormatArg(bool value) : _kind(Kind::Text), _text(value ? "True" : "False") {}
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    /// Single precision prints as its own shortest text (0.1f shows as 0.1).
    FormatArg(float value) : _kind(Kind::Double), _double(value), _single(true) {}
    FormatArg(std::string_view text) : _kind(Kind::Text), _text(text) {}
    FormatArg(const std::string& text) : _kind(Kind::Text), _text(text) {}
    FormatArg(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}

    Kind GetKind() const { return _kind; }
    std::int64_t Int() const { return _int; }
    std::uint64_t UInt() const { return _uint; }
    double Double() const { return _double; }
    bool Single() const { return _single; }
    const std::string& Text() const { return _text; }

private:
    Kind _kind = Kind::Text;
    std::int64_t _int = 0;
    std::uint64_t _uint = 0;
    double _double = 0;
    bool _single = false;
    std::string _text;
};

/// Fills a format such as "Level {0}" or "{0:0.00}s" that comes from data. An item is
/// {index[,alignment][:pattern]}: a negative alignment pads on the right; patterns are custom
/// ("0", "0.00", "#,##0", "00", "0%") or standard ("D2", "N0", "F1", "P0"); "{{" and "}}" are
/// braces. Numbers round half away from zero and are written with "." and "," whatever the
/// locale. Returns nothing when the format is bad.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);
/// As TryFormat, but throws FormatError saying what is wrong.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... A>
requires(std::is_constructible_v<FormatArg, const A&>&&...) std::string
    Format(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

template <class... A>
requires(std::is_constructible_v<FormatArg, const A&>&&...) std::optional<std::string> TryFormat(
    std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return TryFormat(format, std::span<const FormatArg>(list));
}

/// Formats one number with a pattern as used inside a format item ("0.00", "N0").
std::string FormatNumber(const FormatArg& number, std::string_view pattern);

}  // namespace Quorlin::Core
