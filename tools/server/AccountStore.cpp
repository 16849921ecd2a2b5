/*
 * Keeps all accounts as one JSON tree in memory and writes the whole tree out through AtomicFile
 * when something changes. Most calls take an account's key, reach its record through Data, and, if
 * they change it, edit it in place and end in Save. Register and Social both create accounts
 * through Add, which also runs the actions that Apply parked in "pending" while there was no
 * account to take them. Apply has Check try its actions on copies first, then lets RunAction carry
 * them out. Nothing here takes a lock, so calls on one store must not overlap.
 */
#include "server/AccountStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "server/AtomicFile.h"

namespace Quorlin::Server {

using nlohmann::json;

// Defined here and only declared in the header, so users of the header do not need the JSON
// library. The defaults in `root` are a complete empty store, and the constructor also uses them
// to fill gaps in a file it reads.
struct AccountStore::Data {
    json root = json{{"nextUserId", 1},
                     {"last", ""},
                     {"accounts", json::object()},
                     {"tokens", json::array()},
                     {"pending", json::array()}};

    json& Accounts() { return root["accounts"]; }
    const json& Accounts() const { return root.at("accounts"); }
    // at() throws for an unknown key instead of adding an empty account, as operator[] would.
    // Callers therefore pass a key from Register or Social, or test it with Has first.
    json& Account(const std::string& key) { return Accounts().at(key); }
    const json& Account(const std::string& key) const { return Accounts().at(key); }
};

namespace {

constexpr std::size_t PlatformIdBytes = 16;
constexpr const char* UserType = "user";
constexpr const char* AdminType = "admin";
constexpr const char* DefaultOtherDevice = "another-device";

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        // The high half of the byte comes first, so 0xAF gives "af" and the text is twice as long
        // as the input.
        hex += Digits[bytes[i] >> 4];
        hex += Digits[bytes[i] & 0xF];
    }
    return hex;
}

std::string RandomId() {
    std::array<unsigned char, PlatformIdBytes> bytes{};
    // Throws when the generator fails; going on would hand out the zero-filled array as an id. The
    // 16 bytes become 32 hex digits.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random bytes");
    return Hex(bytes.data(), bytes.size());
}

std::string Sha256(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    return Hex(digest.data(), length);
}

// Sets the full shape of an account record, and the readers below count on these fields being
// there. The constructor fills in missing top-level keys only, so a field added here will not
// appear in accounts already stored in a file.
json NewAccount(std::uint32_t userId, const std::string& platformName, const std::string& platformId,
                std::int64_t nowMs, const std::string& country) {
    return json{{"userId", userId},
                {"platformId", platformId},
                {"platformName", platformName},
                {"type", UserType},
                {"creation", nowMs},
                {"country", country},
                {"sessionId", 0},
                {"locale", ""},
                {"lastSeen", nowMs},
                {"save", {{"lastSyncDevice", ""}, {"lastSyncStamp", 0}, {"syncData", nullptr}}},
                {"rewards", json::array()},
                {"ab", {{"id", 0}, {"version", ""}, {"track", ""}, {"name", ""}}},
                {"billing", {{"count", 0}, {"transactions", json::array()}}}};
}

/// Runs one action on an account; gives an error text, empty on success.
std::string RunAction(json& account, const json& action, std::int64_t nowMs) {
    // A missing "do" reads as empty text and ends in the unknown-action branch. Each refusal below
    // depends on the action alone and comes before the account is touched, which is why Check can
    // judge an action on any record.
    std::string verb = action.value("do", "");
    if (verb == "admin") {
        account["type"] = AdminType;
    } else if (verb == "type") {
        if (!action.contains("type") || !action["type"].is_string()) return "\"type\" needs a text \"type\"";
        account["type"] = action["type"];
    } else if (verb == "gift") {
        // A missing "reward" becomes null here, so the is_object test refuses it as well.
        const json& reward = action.value("reward", json());
        if (!reward.is_object() || !reward.value("id", json()).is_number_integer())
            return "\"gift\" needs a \"reward\" with an integer \"id\"";
        // Only these four fields are taken over; anything else in the reward is dropped.
        json gift{{"id", reward["id"]},
                  {"title", reward.value("title", "")},
                  {"text", reward.value("text", "")},
                  {"drop", reward.value("drop", json::array())}};
        json& rewards = account["rewards"];
        // A gift replaces a waiting one with the same id and moves to the end: ids 3, 5 plus a new
        // 3 give 5, 3. erase returns the next position, so the iterator must not also be advanced.
        for (auto it = rewards.begin(); it != rewards.end();)
            it = (*it)["id"] == gift["id"] ? rewards.erase(it) : it + 1;
        rewards.push_back(std::move(gift));
    } else if (verb == "plantSave") {
        const json& save = action.value("syncData", json());
        if (!save.is_object()) return "\"plantSave\" needs a \"syncData\" object";
        // The other device saved it when the document says (its "stamp"), else now.
        const json& stamp = save.value("stamp", json());
        // The whole "save" object is replaced. With nowMs 9000, a stamp of 5000 is kept as 5000,
        // while a missing stamp or the text "5000" gives 9000.
        account["save"] = {{"lastSyncDevice", action.value("device", DefaultOtherDevice)},
                           {"lastSyncStamp", stamp.is_number_integer() ? stamp.get<std::int64_t>() : nowMs},
                           {"syncData", save}};
    } else {
        return "unknown action \"" + verb + "\"";
    }
    return {};
}

}  // namespace

AccountStore::AccountStore(std::filesystem::path file) : _file(std::move(file)), _data(std::make_unique<Data>()) {
    // Without a file the store starts from the defaults, and nothing is written until the first
    // Save.
    if (!std::filesystem::exists(_file)) return;
    auto text = AtomicFile::Read(_file);
    // Parsing runs with exceptions off, so an unreadable file and broken JSON both end up as
    // "discarded" and share the error below. The is_object test must come before value(), which
    // throws on anything but an object.
    json root = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
    if (root.is_discarded() || !root.is_object() || !root.value("accounts", json()).is_object())
        throw std::runtime_error("accounts: " + _file.string() + " is not an account file; move it away to start over");
    // Adds top-level keys the file lacks and leaves those it has, so later code can count on
    // "nextUserId", "last", "tokens" and "pending" being there.
    for (const auto& [key, value] : _data->root.items())
        if (!root.contains(key)) root[key] = value;
    _data->root = std::move(root);
}

// Defined here because unique_ptr can only delete Data where its full definition is known.
AccountStore::~AccountStore() = default;

// dump() finishes before the write begins, and it throws on text that is not valid UTF-8, so such
// a failure leaves the file as it was.
void AccountStore::Save() const { AtomicFile::Write(_file, _data->root.dump(), AtomicFile::Private); }

std::string AccountStore::KeyOf(const std::string& platformName, const std::string& platformId) {
    // An empty platform name marks a device account: ("", "ab12") gives "ab12", while ("shop",
    // "42") gives "shop:42".
    return platformName.empty() ? platformId : platformName + ":" + platformId;
}

std::string AccountStore::Register(std::int64_t nowMs, const std::string& country) {
    std::string platformId = RandomId();
    Add("", platformId, nowMs, country);
    return platformId;
}

std::string AccountStore::Social(const std::string& platformName, const std::string& socialId, std::int64_t nowMs,
                                 const std::string& country) {
    std::string key = KeyOf(platformName, socialId);
    // A later sign-in finds the existing account and leaves it unchanged; the country passed then
    // is not stored.
    if (!Has(key)) Add(platformName, socialId, nowMs, country);
    return key;
}

void AccountStore::Add(const std::string& platformName, const std::string& platformId, std::int64_t nowMs,
                       const std::string& country) {
    auto userId = _data->root["nextUserId"].get<std::uint32_t>();
    // Moved on at once, so user ids are handed out in rising order and not used twice.
    _data->root["nextUserId"] = userId + 1;
    std::string key = KeyOf(platformName, platformId);
    json& stored = _data->Accounts()[key] = NewAccount(userId, platformName, platformId, nowMs, country);
    // Every waiting action goes to this one account, in the order it arrived. The error texts are
    // dropped because Apply only queues actions that Check accepted.
    for (const auto& action : _data->root["pending"]) RunAction(stored, action, nowMs);
    _data->root["pending"] = json::array();
    _data->root["last"] = key;
    // One write covers the new id counter, the account and the emptied queue, so after a restart
    // the actions cannot run a second time.
    Save();
}

bool AccountStore::Has(const std::string& key) const { return !key.empty() && _data->Accounts().contains(key); }

std::uint32_t AccountStore::UserId(const std::string& key) const {
    return _data->Account(key)["userId"].get<std::uint32_t>();
}

std::string AccountStore::PlatformId(const std::string& key) const {
    return _data->Account(key)["platformId"].get<std::string>();
}

std::uint32_t AccountStore::SessionId(const std::string& key) const {
    return _data->Account(key)["sessionId"].get<std::uint32_t>();
}

void AccountStore::Touch(const std::string& key, std::int64_t sessionId, const std::string& locale,
                         std::int64_t nowMs) {
    json& account = _data->Account(key);
    // Compared before "last" is overwritten below; the other way round, a switch of account would
    // never count as a change.
    bool changed = _data->root["last"] != key;
    // The session id only rises: with 7 stored, a call with 5 leaves 7. The upper bound is there
    // because SessionId reads the number back as 32 bits.
    if (sessionId > account["sessionId"].get<std::int64_t>() && sessionId <= UINT32_MAX) {
        account["sessionId"] = sessionId;
        changed = true;
    }
    if (!locale.empty() && account["locale"] != locale) {
        account["locale"] = locale;
        changed = true;
    }
    account["lastSeen"] = nowMs;  // written with the next change; not worth a write of its own
    _data->root["last"] = key;
    if (changed) Save();
}

std::string AccountStore::ServerCopy(const std::string& key) const {
    const json& account = _data->Account(key);
    const json& save = account["save"];
    // A new account has null here, which becomes an empty object so that "type" can be added. The
    // copy is changed, not the stored save, and the account's type replaces any "type" the save
    // itself holds.
    json syncData = save["syncData"].is_object() ? save["syncData"] : json::object();
    syncData["type"] = account["type"];
    return json{{"lastSyncDevice", save["lastSyncDevice"]},
                {"lastSyncStamp", save["lastSyncStamp"]},
                {"syncData", std::move(syncData)},
                {"_id", account["userId"]}}
        .dump();
}

std::string AccountStore::UserRecord(const std::string& key) const {
    const json& account = _data->Account(key);
    const json& ab = account["ab"];
    // ServerCopy returns text, so it is parsed again to sit in the record as an object and not as
    // a quoted string.
    return json{{"game", json::parse(ServerCopy(key))},
                {"clientAbTesting",
                 {{"abTestingId", ab["id"]}, {"version", ab["version"]}, {"isTeken", ab["id"].get<int>() != 0}}},
                {"creation", account["creation"]},
                {"billing", {{"paid", 0.0}, {"max", 0.0}, {"count", account["billing"]["count"]}}},
                {"type", account["type"]},
                {"geoIp", {{"country", account["country"]}}},
                {"sessionId", account["sessionId"]}}
        .dump();
}

std::string AccountStore::Rewards(const std::string& key) const { return _data->Account(key)["rewards"].dump(); }

void AccountStore::StoreSave(const std::string& key, const std::string& syncData, const std::string& device,
                             std::int64_t nowMs) {
    // Throws on broken JSON before the account is touched, so the previous save stays.
    json document = json::parse(syncData);
    _data->Account(key)["save"] = {{"lastSyncDevice", device}, {"lastSyncStamp", nowMs}, {"syncData", document}};
    Save();
}

void AccountStore::TakeRewards(const std::string& key, const std::vector<int>& ids) {
    json& rewards = _data->Account(key)["rewards"];
    for (auto it = rewards.begin(); it != rewards.end();) {
        bool taken = false;
        // Ids that match no waiting reward are ignored: with 3 and 5 waiting, taking 5 and 9
        // leaves 3.
        for (int id : ids) taken = taken || (*it)["id"] == id;
        it = taken ? rewards.erase(it) : it + 1;
    }
    Save();
}

void AccountStore::EnterAbTest(const std::string& key, int id, const std::string& version, const std::string& track,
                               const std::string& name) {
    _data->Account(key)["ab"] = {{"id", id}, {"version", version}, {"track", track}, {"name", name}};
    Save();
}

bool AccountStore::RecordPurchase(const std::string& key, const std::string& purchaseToken, const std::string& sku,
                                  int bankId, std::int64_t nowMs) {
    std::string digest = Sha256(purchaseToken);
    json& tokens = _data->root["tokens"];
    for (const auto& seen : tokens)
        if (seen == digest) return false;
    tokens.push_back(digest);
    json& billing = _data->Account(key)["billing"];
    // The count also numbers the transaction: user 7 with two earlier purchases gets the id "7-3".
    auto count = billing["count"].get<int>() + 1;
    billing["count"] = count;
    billing["transactions"].push_back({{"transaction_id", std::to_string(UserId(key)) + "-" + std::to_string(count)},
                                       {"currency", 0},
                                       {"amount", 0},
                                       {"bank_id", bankId},
                                       {"sku", sku},
                                       {"time", nowMs}});
    Save();
    return true;
}

std::string AccountStore::Transactions(const std::string& key, std::uint32_t sinceSeconds) const {
    constexpr std::int64_t MsPerSecond = 1000;
    json found = json::array();
    for (const auto& transaction : _data->Account(key)["billing"]["transactions"]) {
        // The stored milliseconds are cut to whole seconds and the bound is inclusive: a purchase
        // at 5999 counts as second 5, so it is found for sinceSeconds 5 and skipped for 6.
        if (transaction["time"].get<std::int64_t>() / MsPerSecond < sinceSeconds) continue;
        found.push_back({{"transaction_id", transaction["transaction_id"]},
                         {"currency", transaction["currency"]},
                         {"amount", transaction["amount"]},
                         {"bank_id", transaction["bank_id"]}});
    }
    return found.dump();
}

std::string AccountStore::Resolve(const std::string& account, std::string& key) const {
    if (account.empty()) {
        // May be empty while there is no account yet, and that is not reported as an error.
        // Callers have to test the key with Has.
        key = _data->root["last"].get<std::string>();
        return {};
    }
    key.clear();
    for (const auto& [candidate, value] : _data->Accounts().items())
        if (candidate == account || value["platformId"] == account) key = candidate;
    return key.empty() ? "no account \"" + account + "\"" : "";
}

std::string AccountStore::Check(const std::string& actions, std::int64_t nowMs) const {
    json list = json::parse(actions, nullptr, false);
    if (!list.is_array()) return "actions must be a JSON array";
    for (const auto& action : list) {
        if (!action.is_object()) return "an action must be an object";
        // Tested first because value() below throws when "account" is there but is not text.
        if (action.contains("account") && !action["account"].is_string()) return "an action's account must be a text";
        std::string key;
        if (auto error = Resolve(action.value("account", ""), key); !error.empty()) return error;
        // The action really runs, but on a copy, or on a throwaway account when there is none yet,
        // so the store stays unchanged.
        json probe = Has(key) ? _data->Account(key) : NewAccount(0, "", "", nowMs, "");
        if (auto error = RunAction(probe, action, nowMs); !error.empty()) return error;
    }
    return {};
}

std::string AccountStore::Apply(const std::string& actions, std::int64_t nowMs) {
    // All actions are checked before the first one runs, which makes the call all or nothing and
    // lets the loop below ignore the returned error texts.
    if (auto error = Check(actions, nowMs); !error.empty()) return error;
    for (const auto& action : json::parse(actions)) {
        std::string key;
        Resolve(action.value("account", ""), key);
        // False only when the action names no account and none has been seen yet; the action then
        // waits for Add.
        if (Has(key))
            RunAction(_data->Account(key), action, nowMs);
        else
            _data->root["pending"].push_back(action);
    }
    Save();
    return {};
}

std::string AccountStore::Describe(const std::string& account) const {
    if (account.empty()) {
        std::string last = _data->root["last"].get<std::string>();
        return Has(last) ? _data->Account(last).dump() : "";
    }
    for (const auto& [key, value] : _data->Accounts().items())
        if (key == account || value["platformId"] == account) return value.dump();
    return "";
}

}  // namespace Quorlin::Server
