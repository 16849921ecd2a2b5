/*
 * Plays the game client for the server tests. Call has Target build a signed address, and Raw
 * sends it through a fresh TLS client and turns the reply into a status and JSON. The public
 * fields are the client's identity and feed every later address; Register fills in platformId from
 * the server's answer. Query and signature must be built from the same texts, or the server can't
 * match them.
 */
#pragma once

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/LocalServer.h"

namespace Quorlin::Testing {

/// The wall clock in milliseconds since 1970, as the server stamps its answers.
inline std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Calls the local game server the way the game does: the address, the authvars and the MD5
/// signature built here from the wire format, independently of the server's own code.
class ServerCaller {
public:
    using Args = std::vector<std::pair<std::string, std::string>>;
    using Form = std::vector<std::pair<std::string, std::string>>;
    // Status 0 with a null body means that no reply came. A reply that isn't JSON keeps its status
    // and has a discarded body, on which contains() is false.
    struct Answer {
        int status = 0;
        nlohmann::json body;
    };

    // Keeps only a reference, so the server must outlive the caller.
    explicit ServerCaller(const LocalGameServer& server) : _server(server) {}

    // An empty platformName or pid is left out of the address. Set key to sign with something
    // other than the server's own key.
    std::string platformId, locale = "en", platformName, pid, key;

    // Gives 32 lowercase hex digits, the high half of each byte first: 0xd4 becomes "d4". The
    // buffer fits the longest digest, so only the reported length is read.
    static std::string Md5(const std::string& text) {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            static constexpr char Digits[] = "0123456789abcdef";
            hex += Digits[digest[i] >> 4];
            hex += Digits[digest[i] & 0xF];
        }
        return hex;
    }

    // The unsigned char matters: isalnum needs a non-negative value, and c >> 4 must stay within 0
    // to 15. "[3,7]" becomes "%5B3%2C7%5D"; a space becomes "+", so a real plus has to go out as
    // "%2B".
    static std::string Escape(const std::string& value) {
        std::string out;
        for (unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                static constexpr char Digits[] = "0123456789ABCDEF";
                out += '%';
                out += Digits[c >> 4];
                out += Digits[c & 0xF];
            }
        }
        return out;
    }

    // Target uses this text twice, in the signature and in the address, so it must come out the
    // same both times.
    std::string Authvars() const {
        std::string text = "authvars={\"platformId\":\"" + platformId + "\",\"locale\":\"" + locale + "\"";
        if (!platformName.empty()) text += ",\"platformName\":\"" + platformName + "\"";
        return text + "}";
    }

    /// The address of a call, signed with `key` (the server's key when empty).
    std::string Target(const std::string& method, const Args& args) const {
        const std::string format = R"(format={"serialize":"json"})";
        std::string signedArgs, query;
        for (const auto& [name, value] : args) {
            if (!signedArgs.empty()) signedArgs += '&';
            // Values are signed raw but sent escaped: ids with [12] is signed as "ids=[12]" and
            // sent as "&ids=%5B12%5D".
            signedArgs.append(name).append("=").append(value);
            query += "&" + name + "=" + Escape(value);
        }
        std::array<std::string, 3> texts{Authvars(), format, signedArgs};
        // The signature takes the texts in byte order, not in the order of the address. Without
        // arguments the empty text comes first, so the signed text begins with "&".
        std::sort(texts.begin(), texts.end());
        std::string sig =
            Md5(texts[0] + "&" + texts[1] + "&" + texts[2] + "&" + (key.empty() ? _server.SigningKey() : key));
        std::string path = "/lumora-and/" + (pid.empty() ? "" : pid + "/") + method + "?";
        // The origin is sent but not signed, and sig comes last.
        return path + format + query + "&origin=&" + Authvars() + "&sig=" + sig;
    }

    Answer Call(const std::string& method, const Args& args = {}, const Form& form = {}) const {
        return Raw(Target(method, args), form);
    }

    /// A call to an address as given (a GET, or a POST with a form).
    Answer Raw(const std::string& target, const Form& form = {}) const {
        auto client = Client();
        httplib::Result result =
            form.empty() ? client->Get(target.c_str()) : client->Post(target.c_str(), Params(form));
        Answer answer;
        if (!result) return answer;
        answer.status = result->status;
        // Exceptions are off, so a reply that isn't JSON doesn't throw here.
        answer.body = nlohmann::json::parse(result->body, nullptr, false);
        return answer;
    }

    // Each call gets its own client with the port read anew, so calls from two threads share no
    // connection. The certificate is checked against the server's own CA file.
    std::unique_ptr<httplib::SSLClient> Client() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _server.Port());
        client->set_ca_cert_path(_server.CaFile().c_str());
        client->enable_server_certificate_verification(true);
        return client;
    }

    /// Registers a new account and takes its platform id.
    nlohmann::json Register() {
        Answer answer = Call("initV3", {{"register", "true"},
                                        {"language", locale},
                                        {"initLibrary", "1"},
                                        {"libraryList", R"(["1","1","1"])"},
                                        {"sessionId", "1"}});
        // If the answer holds no id, converting null to a string throws, so a failed registration
        // ends the test here.
        platformId = answer.body["response"]["game"]["authvars"]["platformId"];
        return answer.body;
    }

private:
    static httplib::Params Params(const Form& form) {
        httplib::Params params;
        for (const auto& [name, value] : form) params.emplace(name, value);
        return params;
    }

    const LocalGameServer& _server;
};

}  // namespace Quorlin::Testing
