/*
 * Builds up an HTTP request through chained setters that each return the same object; nothing is
 * sent here.
 */
#include "device/HttpRequest.h"

#include <algorithm>

namespace Quorlin::Device {

HttpRequest& HttpRequest::Field(std::string name, std::string value) {
    _form.push_back({std::move(name), std::move(value), {}, {}});
    return *this;
}

HttpRequest& HttpRequest::Part(std::string name, std::string contents, std::string fileName, std::string mimeType) {
    // IsMultipart recognises a file part by its non-empty file name, so a nameless part would pass
    // for a plain field.
    if (fileName.empty()) fileName = "file";
    _form.push_back({std::move(name), std::move(contents), std::move(fileName), std::move(mimeType)});
    return *this;
}

HttpRequest& HttpRequest::Body(std::string body, std::string contentType) {
    // A raw body replaces the form parts gathered so far.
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
    // Zero, a negative number and NaN all fail this comparison and select the default.
    _timeout = seconds > 0 ? seconds : DefaultTimeoutSeconds;
    return *this;
}

HttpRequest& HttpRequest::ToFile(std::string path) {
    _file = std::move(path);
    return *this;
}

bool HttpRequest::IsMultipart() const {
    return std::any_of(_form.begin(), _form.end(), [](const FormPart& part) { return !part.fileName.empty(); });
}

}  // namespace Quorlin::Device
