#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class AuthData;
class BaseRequest;
class IRequestLogger;

/// Builds the signed address of a request from the auth data: host, project, platform, process
/// id, method, the format text, the escaped arguments, origin, authvars and the MD5 signature.
class RequestUrlBuilder : public Core::Object {
public:
    static constexpr const char* URL_NO_PROCESS_ID = "{0}/{1}-{2}/{3}?";
    static constexpr const char* REDIRECTED_API_URL_PART = "{0}/{1}-{2}/{3}/{4}?";
    static constexpr const char* INITIAL_API_URL_PART = "{0}/{1}-{2}/{3}/?";
    static constexpr const char* REQUEST_FORMAT = R"(format={"serialize":"json"})";
    /// The two fixed authvars members (platform id, locale); the members a subclass adds and the
    /// closing brace follow.
    static constexpr const char* AUTHVARS_PART = R"(authvars={{"platformId":"{0}","locale":"{1}")";
    /// The setting that holds the project's default game-server host (used while apiUrl is empty).
    static constexpr const char* DefaultHostKey = "defaultHost";

    RequestUrlBuilder(Core::Shared<AuthData> authData, std::shared_ptr<IRequestLogger> logger);

    virtual void HandleRedirect(const std::string& newPid, const std::string& newHost);
    /// The full address, or nothing with `problem` set when a value that goes into it as it is
    /// (host, project, platform, pid, method, authvars values) holds a character that would
    /// change the address.
    virtual std::optional<std::string> BuildURL(const BaseRequest& request, std::string* problem = nullptr) const;
    virtual std::string GetMethodString(const std::string& method) const;
    virtual std::string GetAuthvars() const;

    void GetArgsString(const BaseRequest& request, std::string& builder) const;
    std::string GetSigArgsString(const BaseRequest& request) const;
    std::string GetSignature(const BaseRequest& request) const;
    static std::string GetMD5(const std::string& text);
    /// The HTTP client's query escaping: UTF-8 bytes, space as "+", reserved bytes as %XX.
    static std::string Escape(const std::string& text);

    AuthData& Auth() const { return *_authData; }
    const std::shared_ptr<IRequestLogger>& Logger() const { return _logger; }

protected:
    /// "authvars={...}" with the two fixed members, then `extraMembers` (",\"name\":\"value\"").
    std::string MakeAuthvars(const std::string& extraMembers) const;
    /// Why the address would be unsafe, empty when it is fine.
    virtual std::string CheckValues(const BaseRequest& request) const;

    Core::Shared<AuthData> _authData;
    std::shared_ptr<IRequestLogger> _logger;
};

}  // namespace Quorlin::Game
