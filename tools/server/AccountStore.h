#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quorlin::Server {

/// The players the server knows, kept in one JSON file of the data folder and written
/// atomically after every change, so they last across restarts. An account is named by its
/// key: the platform id for device accounts, "<platform>:<id>" for social sign-ins.
/// Purchase tokens are kept only as SHA-256 digests.
class AccountStore {
public:
    /// Reads the file when it exists; throws std::runtime_error when it exists but cannot be
    /// read, rather than start over and lose the accounts in it.
    explicit AccountStore(std::filesystem::path file);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    static std::string KeyOf(const std::string& platformName, const std::string& platformId);

    /// A new device account with an unguessable platform id; returns its key. Actions that
    /// waited for an account run on it.
    std::string Register(std::int64_t nowMs, const std::string& country);
    /// The account of a social sign-in, made on its first use.
    std::string Social(const std::string& platformName, const std::string& socialId, std::int64_t nowMs,
                       const std::string& country);
    bool Has(const std::string& key) const;

    std::uint32_t UserId(const std::string& key) const;
    std::string PlatformId(const std::string& key) const;
    std::uint32_t SessionId(const std::string& key) const;
    /// A start or a call of the account: raises its session id to `sessionId` and makes it the
    /// account seen last.
    void Touch(const std::string& key, std::int64_t sessionId, const std::string& locale, std::int64_t nowMs);

    /// The authorise answer's "user" record (JSON).
    std::string UserRecord(const std::string& key) const;
    /// The server's copy of the save ("lastSyncDevice", "lastSyncStamp", "syncData", "_id") as
    /// JSON; "syncData" always carries the account's type.
    std::string ServerCopy(const std::string& key) const;
    /// Rewards waiting for "takeRewards" (a JSON array).
    std::string Rewards(const std::string& key) const;

    void StoreSave(const std::string& key, const std::string& syncData, const std::string& device, std::int64_t nowMs);
    void TakeRewards(const std::string& key, const std::vector<int>& ids);
    void EnterAbTest(const std::string& key, int id, const std::string& version, const std::string& track,
                     const std::string& name);
    /// False when the purchase token was reported before (by any account).
    bool RecordPurchase(const std::string& key, const std::string& purchaseToken, const std::string& sku, int bankId,
                        std::int64_t nowMs);
    /// Purchases reported since this time (seconds), as a JSON array of transactions.
    std::string Transactions(const std::string& key, std::uint32_t sinceSeconds) const;

    /// Runs actions (a JSON array of {"do": "admin" | "type" | "gift" | "plantSave", ...}); an
    /// action whose "account" is empty goes to the account seen last, or waits for the next
    /// new account when there is none. Gives an error text, empty on success.
    /// Nothing changes when any action is refused.
    std::string Apply(const std::string& actions, std::int64_t nowMs);
    /// The error Apply would give, without running anything.
    std::string Check(const std::string& actions, std::int64_t nowMs) const;
    /// The account as JSON, "" when unknown; `account` may be a key, a platform id or empty
    /// (the account seen last).
    std::string Describe(const std::string& account) const;

private:
    struct Data;
    /// A new account; actions waiting for one run on it.
    void Add(const std::string& platformName, const std::string& platformId, std::int64_t nowMs,
             const std::string& country);
    void Save() const;
    /// The key of an account named by key or platform id (empty: the one seen last); an error
    /// text when a named account does not exist.
    std::string Resolve(const std::string& account, std::string& key) const;

    std::filesystem::path _file;
    std::unique_ptr<Data> _data;
};

}  // namespace Quorlin::Server
