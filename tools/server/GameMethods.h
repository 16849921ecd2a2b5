#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/RequestSigner.h"

namespace Quorlin::Server {

class AccountStore;
class Knobs;
struct ServerSettings;

/// Server error codes the client knows.
namespace ServerError {
constexpr int UserNotFound = 1;
constexpr int BadSignature = 2;
constexpr int UnknownMethod = 3;
constexpr int RequiredParam = 4;
constexpr int Session = 6;
constexpr int TransactionExists = 104;
/// The message that goes with a code, for answers the knobs make.
const char* Message(int code);
}  // namespace ServerError

/// One signed call, as the server read it.
struct Call {
    std::string method;
    std::string project;
    std::string pid;  ///< the process id in the address, empty when none
    SignedQuery query;
    /// POST fields (first value of a name wins).
    std::map<std::string, std::string> form;
    std::string platformId, locale, platformName;  ///< from authvars
    std::string host;                              ///< this server, "127.0.0.1:PORT"
    std::int64_t nowMs = 0;                        ///< the server's (shifted) clock

    const std::string* Form(const std::string& name) const;
};

/// An answer before it is put into the envelope: the "response" member, or an error.
struct Reply {
    int error = 0;
    std::string message;
    std::string response = "{}";

    static Reply Error(int code, std::string message);
};

/// The game server's eleven methods over the accounts and the knobs.
class GameMethods {
public:
    static constexpr const char* DefaultPid = "1";

    GameMethods(AccountStore& accounts, const Knobs& knobs, const ServerSettings& settings);
    Reply Answer(const Call& call);

private:
    Reply Init(const Call& call);
    Reply Authorize(const Call& call, const std::string& key);
    Reply AbStart(const Call& call, const std::string& key);
    Reply SyncGet(const Call& call, const std::string& key);
    Reply SyncSet(const Call& call, const std::string& key);
    Reply BillingCallback(const Call& call, const std::string& key);
    Reply BillingGet(const Call& call, const std::string& key);
    Reply TakeRewards(const Call& call, const std::string& key);
    Reply Stat(const Call& call);
    Reply Log(const Call& call);

    AccountStore& _accounts;
    const Knobs& _knobs;
    const ServerSettings& _settings;
};

}  // namespace Quorlin::Server
