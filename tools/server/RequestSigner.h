#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorlin::Server {

/// The query of one game-server call as it arrived: the format text, the method's arguments in
/// order (values decoded), the origin, the authvars text and the signature.
struct SignedQuery {
    std::string format;  ///< the value of "format" (a small JSON object)
    std::vector<std::pair<std::string, std::string>> args;
    std::string origin;
    std::string authvars;  ///< the value of "authvars" (a JSON object), as the client signed it
    std::string sig;

    /// The first value of an argument, or nothing.
    const std::string* Arg(std::string_view key) const;
};

/// Reads and checks the signature of game-server calls. The signed text is the authvars,
/// format and argument texts in ascending order, then the signing key, joined by "&"; the
/// signature is its MD5 in lowercase hexadecimal.
class RequestSigner {
public:
    /// Splits a raw query (without "?"). Its parts must come in the client's order: "format",
    /// the arguments, "origin", "authvars", "sig". Sets `error` and gives nothing otherwise.
    static std::optional<SignedQuery> Parse(std::string_view query, std::string* error = nullptr);
    /// The text that is signed, key included.
    static std::string SignedText(const SignedQuery& query, std::string_view key);
    static std::string Signature(const SignedQuery& query, std::string_view key);
    /// Compares in constant time.
    static bool Verify(const SignedQuery& query, std::string_view key);
    static std::string Md5Hex(std::string_view text);

    /// Percent-decoding; `plusIsSpace` for query values. Nothing on a broken escape.
    static std::optional<std::string> Decode(std::string_view text, bool plusIsSpace);
};

}  // namespace Quorlin::Server
