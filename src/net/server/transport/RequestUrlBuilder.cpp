/*
 * Turns a request and the auth data into one signed https address. BuildURL first lets CheckValues
 * refuse values that are written in unescaped, then joins the method part, the format text, the
 * arguments, the authvars and the signature. The signature covers the raw argument values, while
 * the address carries them escaped. Both take the authvars from the virtual GetAuthvars, so a
 * subclass that extends them changes the sent and the signed text alike.
 */
#include "net/server/transport/RequestUrlBuilder.h"

#include <algorithm>
#include <array>

#include "base/crypto/Crypto.h"
#include "base/text/Format.h"
#include "framework/config/GameConfig.h"
#include "net/server/transport/AuthData.h"
#include "net/server/transport/IRequestLogger.h"
#include "net/server/transport/Request.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kScheme = "https://";

// Plain range tests keep the result independent of the C locale, which std::isalnum would follow.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

// `from` must not be empty, since an empty match would never move `start` forward. Inserted text
// is not searched again.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

}  // namespace

RequestUrlBuilder::RequestUrlBuilder(Core::Shared<AuthData> authData, std::shared_ptr<IRequestLogger> logger)
    : _authData(std::move(authData)), _logger(std::move(logger)) {}

void RequestUrlBuilder::HandleRedirect(const std::string& newPid, const std::string& newHost) {
    _authData->Redirect(newPid, newHost);
    if (_logger) _logger->LogRedirectReceived(newPid, newHost);
}

// Stops at the first value that fails and names it, as in "the pid is not a plain name"; an empty
// text means that all passed.
std::string RequestUrlBuilder::CheckValues(const BaseRequest& request) const {
    const auto& auth = *_authData;
    const std::pair<const char*, const std::string*> addressParts[] = {
        {"host", &auth.apiUrl}, {"pid", &auth.pid}, {"project", &auth.project}, {"platform", &auth.platform}};
    for (const auto& [name, value] : addressParts)
        if (!AuthData::IsSafeAddressPart(*value)) return std::string("the ") + name + " is not a plain name";
    if (!AuthData::IsSafeAddressPart(request.Method())) return "the method is not a plain name";
    if (!AuthData::IsSafeValue(auth.platformId)) return "the platform id holds a character that is not allowed";
    if (!AuthData::IsSafeValue(auth.locale)) return "the locale holds a character that is not allowed";
    if (!AuthData::IsSafeValue(auth.origin)) return "the origin holds a character that is not allowed";
    return {};
}

std::optional<std::string> RequestUrlBuilder::BuildURL(const BaseRequest& request, std::string* problem) const {
    if (auto reason = CheckValues(request); !reason.empty()) {
        // `problem` is optional; without it the caller learns just that there is no address.
        if (problem) *problem = std::move(reason);
        return std::nullopt;
    }
    std::string url(kScheme);
    // The method part ends in "?", so the format text follows directly. GetArgsString puts "&"
    // before each of its pieces, but GetAuthvars does not, hence the separate "&" below.
    url += GetMethodString(request.Method());
    url += REQUEST_FORMAT;
    GetArgsString(request, url);
    url += "&";
    url += GetAuthvars();
    url += "&sig=";
    url += GetSignature(request);
    return url;
}

std::string RequestUrlBuilder::GetMethodString(const std::string& method) const {
    const auto& auth = *_authData;
    // Three shapes, shown for project "p", platform "w" and method "m": without an apiUrl the
    // configured host gives "host/p-w/m/?"; with apiUrl "h" and no pid it is "h/p-w/m?"; with pid
    // "7" it is "h/p-w/7/m?".
    if (auth.apiUrl.empty()) {
        const auto host = Core::GameConfig::Instance().GetString(DefaultHostKey);
        return Core::Format(INITIAL_API_URL_PART, host, auth.project, auth.platform, method);
    }
    if (auth.pid.empty()) return Core::Format(URL_NO_PROCESS_ID, auth.apiUrl, auth.project, auth.platform, method);
    return Core::Format(REDIRECTED_API_URL_PART, auth.apiUrl, auth.project, auth.platform, auth.pid, method);
}

void RequestUrlBuilder::GetArgsString(const BaseRequest& request, std::string& builder) const {
    for (const auto& [key, value] : request.Args()) {
        builder += "&";
        builder += key;
        builder += "=";
        builder += Escape(value);
    }
    builder += "&origin=";
    builder += _authData->origin;
}

// Differs from the address text: no escaping, no leading "&" and no origin. Arguments a = "1" and
// b = "x y" give "a=1&b=x y" here, but "&a=1&b=x+y" in the address.
std::string RequestUrlBuilder::GetSigArgsString(const BaseRequest& request) const {
    std::string text;
    for (const auto& [key, value] : request.Args()) {
        if (!text.empty()) text += "&";
        text += key;
        text += "=";
        text += value;
    }
    return text;
}

std::string RequestUrlBuilder::GetAuthvars() const { return MakeAuthvars({}); }

// The values go in as they are (the server reads them so); BuildURL has refused any that could
// close the quotes or end the argument.
std::string RequestUrlBuilder::MakeAuthvars(const std::string& extraMembers) const {
    // The closing brace is added after formatting, so that extra members can go in before it.
    // Platform id "12" and locale "en" give authvars={"platformId":"12","locale":"en"}.
    std::string text = Core::Format(AUTHVARS_PART, _authData->platformId, _authData->locale) + extraMembers + "}";
    return ReplaceAll(text, "%22", "\"");
}

std::string RequestUrlBuilder::GetSignature(const BaseRequest& request) const {
    std::array<std::string, 3> parts{GetAuthvars(), std::string(REQUEST_FORMAT), GetSigArgsString(request)};
    // The order depends on the content: arguments "a=1" sort before "authvars=", while "user=5"
    // comes after "format=". Without arguments the empty part sorts first and the text begins with
    // "&". The key is added after the sort and so stays last.
    std::sort(parts.begin(), parts.end());
    return GetMD5(parts[0] + "&" + parts[1] + "&" + parts[2] + "&" + _authData->serverKey);
}

std::string RequestUrlBuilder::GetMD5(const std::string& text) { return Core::Crypto::Md5Hex(text); }

std::string RequestUrlBuilder::Escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast a byte above 0x7F could give a negative index into
        // kHex. The two bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            out += c;
        } else if (c == ' ') {
            // A literal "+" is not unreserved and becomes "%2B", so it cannot be confused with a
            // space.
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

}  // namespace Quorlin::Game
