#pragma once

#include <string>

namespace Quorlin::Game::WebBridge {

/// Reads the hosting page's keyed answer "code#content" for one request.
class ResponseHandler {
public:
    explicit ResponseHandler(std::string requestKey) : _requestKey(std::move(requestKey)) {}
    virtual ~ResponseHandler() = default;

    virtual std::string SuccessCode() const = 0;
    virtual std::string ErrorCode() const = 0;
    virtual std::string NullCode() const = 0;
    virtual std::string CancelCode() const = 0;

    /// Valid from now on; empty stays empty, else the code before the first "#" and the content
    /// after it (a text without "#" is all code).
    void Parse(const std::string& result);

    const std::string& RequestKey() const { return _requestKey; }
    bool Valid() const { return _valid; }
    bool IsEmpty() const { return _isEmpty; }
    const std::string& Code() const { return _code; }
    const std::string& Content() const { return _content; }

private:
    std::string _requestKey;
    bool _valid = false;
    bool _isEmpty = true;
    std::string _code;
    std::string _content;
};

}  // namespace Quorlin::Game::WebBridge
