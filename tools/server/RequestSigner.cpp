/*
 * Takes a signed query string apart, rebuilds the text its signature is computed over and compares
 * the MD5 of that text with the signature sent. Parse yields the decoded SignedQuery that
 * SignedText, Signature and Verify work on, so its decoding rules decide directly whether a
 * signature matches. The order of the arguments is kept from the query all the way into the signed
 * text.
 */
#include "server/RequestSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace Quorlin::Server {
namespace {

constexpr std::string_view FormatKey = "format";
constexpr std::string_view OriginKey = "origin";
constexpr std::string_view AuthvarsKey = "authvars";
constexpr std::string_view SigKey = "sig";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Gives views into `query`, which must outlive them. Empty parts are kept: "a&" gives "a" and "",
// and an empty query gives one empty part, because the loop also runs when `start` equals the
// size.
std::vector<std::string_view> SplitAmpersands(std::string_view query) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        parts.push_back(query.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Splits at the first "=" only, so "k=a=b" gives the value "a=b"; a part without "=" is a name
// with an empty value.
std::pair<std::string_view, std::string_view> KeyValue(std::string_view part) {
    std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) return {part, {}};
    return {part.substr(0, equals), part.substr(equals + 1)};
}

bool Refuse(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

// With a repeated name the first one wins. The pointer leads into `args` and holds only until that
// list changes.
const std::string* SignedQuery::Arg(std::string_view key) const {
    for (const auto& [name, value] : args)
        if (name == key) return &value;
    return nullptr;
}

std::optional<std::string> RequestSigner::Decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both hex digits must be there: "%2" is refused, while "%2B" gives 2 * 16 + 11 = 43,
            // a "+". That "+" goes straight to the output and is not turned into a space, so
            // "%2B+" becomes "+ " when `plusIsSpace` is set.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<SignedQuery> RequestSigner::Parse(std::string_view query, std::string* error) {
    auto parts = SplitAmpersands(query);
    // format, arguments..., origin, authvars, sig
    constexpr std::size_t FixedParts = 4;
    if (parts.size() < FixedParts) {
        Refuse(error, "the query lacks format, origin, authvars or sig");
        return std::nullopt;
    }
    SignedQuery signedQuery;
    // Checks that the part at a fixed position bears the expected name, then decodes its value
    // into the field. The name is compared as sent, without decoding.
    auto take = [&](std::string_view part, std::string_view key, std::string& into, bool plusIsSpace) {
        auto [name, value] = KeyValue(part);
        if (name != key) return Refuse(error, "expected \"" + std::string(key) + "\" at \"" + std::string(name) + "\"");
        auto decoded = Decode(value, plusIsSpace);
        if (!decoded) return Refuse(error, "broken escape in \"" + std::string(key) + "\"");
        into = std::move(*decoded);
        return true;
    };
    // At least four parts are certain here, so `last - 2` is 1 or more and cannot fall on the
    // format part.
    std::size_t last = parts.size() - 1;
    // The format and authvars texts are sent unescaped; decoding without "+" keeps them as the
    // client signed them and still accepts a client whose HTTP layer escaped their quotes.
    if (!take(parts[0], FormatKey, signedQuery.format, false) ||
        !take(parts[last - 2], OriginKey, signedQuery.origin, true) ||
        !take(parts[last - 1], AuthvarsKey, signedQuery.authvars, false) ||
        !take(parts[last], SigKey, signedQuery.sig, false))
        return std::nullopt;
    // Covers what lies between format and the last three parts. With six parts `last` is 5 and the
    // loop takes 1 and 2; with four it takes none.
    for (std::size_t i = 1; i + 3 <= last; ++i) {
        auto [name, value] = KeyValue(parts[i]);
        if (name.empty()) {
            Refuse(error, "an argument without a name");
            return std::nullopt;
        }
        auto decoded = Decode(value, true);
        if (!decoded) {
            Refuse(error, "broken escape in argument \"" + std::string(name) + "\"");
            return std::nullopt;
        }
        // Names stay as sent and only values are decoded. Repeated names are kept, as the signed
        // text needs each of them.
        signedQuery.args.emplace_back(std::string(name), std::move(*decoded));
    }
    return signedQuery;
}

// Joins decoded values without escaping them again; origin does not enter the text.
std::string RequestSigner::SignedText(const SignedQuery& query, std::string_view key) {
    std::string args;
    for (const auto& [name, value] : query.args) {
        if (!args.empty()) args += '&';
        args += name;
        args += '=';
        args += value;
    }
    std::array<std::string, 3> texts{std::string(AuthvarsKey) + "=" + query.authvars,
                                     std::string(FormatKey) + "=" + query.format, std::move(args)};
    // Sorts the three blocks, not the arguments within theirs. Arguments "uid=5&v=2" come after
    // authvars and format, but "a=1" comes before both. Without arguments the empty block sorts
    // first and the text starts with "&".
    std::sort(texts.begin(), texts.end());
    std::string text;
    for (const auto& part : texts) {
        text += part;
        text += '&';
    }
    text += key;
    return text;
}

std::string RequestSigner::Md5Hex(std::string_view text) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Any failing step throws, and the unique_ptr still frees the context.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        throw std::runtime_error("MD5 is not available");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0xAF becomes "af"; the 16 bytes of an MD5 give 32 lowercase
        // digits.
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0xF];
    }
    return hex;
}

std::string RequestSigner::Signature(const SignedQuery& query, std::string_view key) {
    return Md5Hex(SignedText(query, key));
}

bool RequestSigner::Verify(const SignedQuery& query, std::string_view key) {
    std::string expected = Signature(query, key);
    // The sizes must match first, because CRYPTO_memcmp reads expected.size() bytes from both
    // sides; its running time does not depend on where they differ. A signature in uppercase hex
    // does not match.
    return query.sig.size() == expected.size() &&
           CRYPTO_memcmp(query.sig.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Quorlin::Server
