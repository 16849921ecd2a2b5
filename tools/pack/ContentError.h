#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace Quorlin::Game::Pack {

/// A fault in the content, told as "file:line: reason" (line 0 when the whole file is at fault).
class ContentError : public std::runtime_error {
public:
    /// `more` holds further faults found in the same pass, each as "\nfile:line: reason".
    ContentError(std::string file, int line, std::string reason, const std::string& more = {})
        : std::runtime_error(Format(file, line, reason) + more),
          _file(std::move(file)),
          _line(line),
          _reason(std::move(reason)) {}

    const std::string& File() const { return _file; }
    int Line() const { return _line; }
    const std::string& Reason() const { return _reason; }

private:
    static std::string Format(const std::string& file, int line, const std::string& reason) {
        return file + ":" + std::to_string(line) + ": " + reason;
    }

    std::string _file;
    int _line;
    std::string _reason;
};

/// A number written in a content file; anything else (or a trailing rest) is a ContentError at file:line.
inline double Number(const std::string& text, const std::string& file, int line) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    throw ContentError(file, line, "bad number \"" + text + "\"");
}

}  // namespace Quorlin::Game::Pack
