/*
 * Collects a request through chained setters that return the same object, so calls can follow one
 * another in one expression. Headers are stored unchecked; Problem examines them later and
 * describes the first bad one.
 */
#include "device/network/HttpRequest.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace Quorlin::Device {
namespace {

/// A header name is a token: visible ASCII except separators.
bool IsToken(std::string_view name) {
    constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned copy keeps bytes from 0x80 up from comparing as negative where char is
        // signed.
        return u > 0x20 && u < 0x7F && separators.find(c) == std::string_view::npos;
    });
}

bool IsSafeValue(std::string_view value) {
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Escapes control bytes so a refused header stays on one line of the message: a CR becomes \x0d.
// Bytes from 0x80 up pass unchanged.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u == 0x7F ? fmt::format("\\x{:02x}", u) : std::string(1, c);
    }
    return out;
}

}  // namespace

HttpRequest& HttpRequest::Field(std::string name, std::string value) {
    _form.push_back({std::move(name), std::move(value), {}, {}});
    return *this;
}

HttpRequest& HttpRequest::Part(std::string name, std::string contents, std::string fileName, std::string mimeType) {
    // A non-empty file name is what marks a part as binary for IsMultipart, so an empty one must
    // not be stored.
    if (fileName.empty()) fileName = "file";
    _form.push_back({std::move(name), std::move(contents), std::move(fileName), std::move(mimeType)});
    return *this;
}

HttpRequest& HttpRequest::Body(std::string body, std::string contentType) {
    _form.clear();
    _body = std::move(body);
    _contentType = std::move(contentType);
    return *this;
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) {
    _headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::Timeout(float seconds) {
    // Zero, negative and NaN all fail the comparison and give the default.
    _timeout = seconds > 0 ? seconds : DefaultTimeoutSeconds;
    return *this;
}

HttpRequest& HttpRequest::ToFile(std::string path) {
    _file = std::move(path);
    return *this;
}

std::string HttpRequest::Problem() const {
    for (const auto& [name, value] : _headers) {
        if (!IsToken(name)) return fmt::format("header name '{}' is not a token", Printable(name));
        if (!IsSafeValue(value))
            return fmt::format("header '{}' has a value with CR, LF or NUL: '{}'", name, Printable(value));
    }
    return {};
}

bool HttpRequest::IsMultipart() const {
    return std::any_of(_form.begin(), _form.end(), [](const FormPart& part) { return !part.fileName.empty(); });
}

}  // namespace Quorlin::Device
