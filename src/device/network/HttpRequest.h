#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorlin::Device {

/// One HTTP call to make: method, address (sent exactly as given), body and where the answer goes.
///
///     Http::Send(HttpRequest::Post(url).Field("id", id).Part("shot", png, "shot.png", "image/png"),
///                Callback(this, &Uploader::OnSent));
class HttpRequest {
public:
    enum class Method { Get, Post, Put };
    struct FormPart {
        std::string name;
        std::string contents;
        std::string fileName;  ///< empty for a text field
        std::string mimeType;
    };

    static constexpr float DefaultTimeoutSeconds = 10;

    static HttpRequest Get(std::string url) { return HttpRequest(Method::Get, std::move(url)); }
    static HttpRequest Post(std::string url) { return HttpRequest(Method::Post, std::move(url)); }
    static HttpRequest Put(std::string url, std::string text, std::string contentType = "text/plain; charset=utf-8") {
        return std::move(HttpRequest(Method::Put, std::move(url)).Body(std::move(text), std::move(contentType)));
    }

    /// A form field. Fields alone go out url-encoded; with any binary part, as multipart.
    HttpRequest& Field(std::string name, std::string value);
    /// A binary part of a multipart form.
    HttpRequest& Part(std::string name, std::string contents, std::string fileName = "file",
                      std::string mimeType = "application/octet-stream");
    /// A raw body with its content type (replaces any form).
    HttpRequest& Body(std::string body, std::string contentType);
    /// An extra header. The name must be a token and the value free of CR, LF and NUL; otherwise
    /// Http refuses the whole request (see Problem).
    HttpRequest& Header(std::string name, std::string value);
    /// The whole call, connection included, must finish within this many seconds.
    HttpRequest& Timeout(float seconds);
    /// Writes the answer's body to this file (atomically, only on success) instead of to text.
    HttpRequest& ToFile(std::string path);

    Method GetMethod() const { return _method; }
    const std::string& Url() const { return _url; }
    const std::vector<FormPart>& Form() const { return _form; }
    bool IsMultipart() const;
    /// Why the request must not go out (a header that could split it), empty when it may.
    std::string Problem() const;
    const std::string& RawBody() const { return _body; }
    const std::string& ContentType() const { return _contentType; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return _headers; }
    float TimeoutSeconds() const { return _timeout; }
    const std::string& FilePath() const { return _file; }

private:
    HttpRequest(Method method, std::string url) : _method(method), _url(std::move(url)) {}

    Method _method;
    std::string _url;
    std::vector<FormPart> _form;
    std::string _body;
    std::string _contentType;
    std::vector<std::pair<std::string, std::string>> _headers;
    float _timeout = DefaultTimeoutSeconds;
    std::string _file;
};

}  // namespace Quorlin::Device
