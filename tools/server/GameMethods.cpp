/*
 * Turns one parsed call into a Reply that holds either JSON text or an error code with its
 * message. Answer picks the handler by method name: ping, log, stat.send and initV3 run without an
 * account lookup, while the others run once the account is known and touched. The handlers keep no
 * state of their own; they read the knobs and settings and change the account store or append to
 * files in the data folder. Nothing here locks, so the caller has to keep other threads away from
 * the accounts and knobs during a call, as GameServer does with its mutex.
 */
#include "server/GameMethods.h"

#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "server/AccountStore.h"
#include "server/AtomicFile.h"
#include "server/Knobs.h"
#include "server/ServerSettings.h"
#include "server/WindowTexts.h"

namespace Quorlin::Server {

using nlohmann::json;

namespace ServerError {
// A code without a case, Session aside, gets the general text, so a knob may ask for an arbitrary
// number and the result is still not null.
const char* Message(int code) {
    switch (code) {
        case UserNotFound:
            return "User not found";
        case BadSignature:
            return "Invalid signature";
        case UnknownMethod:
            return "Unknown method";
        case RequiredParam:
            return "Required parameter is missing or invalid";
        case Session:
            return "Session is no longer valid";
        case TransactionExists:
            return "Transaction already exist";
        default:
            return "Server error";
    }
}
}  // namespace ServerError

namespace {

constexpr const char* LibraryListFile = "LibraryList.txt";
constexpr const char* StatsFile = "stats.jsonl";
constexpr const char* ReportsFile = "reports.jsonl";
// The start checks only its own bundles (shipped); the coming chapters download in the background
// while the player plays. A scenario sets the knob to test the blocking preload.
constexpr int DefaultChaptersForPreloading = 0;
// Small, so that an online start waits for install attribution only briefly.
constexpr double DefaultAttributionWait = 0.1;
constexpr const char* DefaultSizeUnit = "MB";

/// An A/B item's exit rule that no player passes: a platform that does not exist.
json FailingExitTargeting() { return json::array({{{"data", {{"platform", {{{"platform", "none"}}}}}}}}); }

// The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
// which bytes above 0x7F can be where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Also used for a parameter that is there but malformed. Missing("ids") gives code 4 with
// "Required parameter is missing or invalid: ids".
Reply Missing(const std::string& name) {
    return Reply::Error(ServerError::RequiredParam,
                        std::string(ServerError::Message(ServerError::RequiredParam)) + ": " + name);
}

// The whole text has to be one number in the range of int64. "12" gives 12; a null pointer, "",
// "12a", " 12", "+12" and an overflowing number give nothing.
std::optional<std::int64_t> Integer(const std::string* text) {
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

/// A JSON array of integers given as an argument ("[3,7]").
std::optional<std::vector<int>> IntegerList(const std::string* text) {
    if (!text) return std::nullopt;
    // With exceptions switched off, bad JSON comes back as a discarded value, which is not an
    // array and so fails the next test.
    json list = json::parse(*text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<int> ids;
    for (const auto& id : list) {
        // One element of another kind, 3.0 included, rejects the whole list. "[]" passes and gives
        // an empty list, which callers treat differently from no list.
        if (!id.is_number_integer()) return std::nullopt;
        ids.push_back(id.get<int>());
    }
    return ids;
}

/// The shipped library's address for a locale, from the shipped "LibraryList.txt": the
/// locale's entry, else that of `localeDefault`, else the first one. A list that cannot be read
/// names none.
std::string ShippedLibraryUrl(const std::filesystem::path& shipped, const std::string& locale) try {
    auto text = AtomicFile::Read(shipped / LibraryListFile);
    if (!text) return {};
    json list = json::parse(*text, nullptr, false);
    if (!list.is_object()) return {};
    json response = list.value("response", json::object());
    json files = response.is_object() ? response.value("files", json::array()) : json::array();
    if (!files.is_array()) return {};
    // Expects `wanted` in lower case already, since it lowers the entry's side alone. The first
    // matching entry decides, even when its fileName is empty.
    auto urlOf = [&](const std::string& wanted) -> std::string {
        for (const auto& entry : files)
            if (entry.is_object() && Lower(entry.value("locale", "")) == wanted) return entry.value("fileName", "");
        return {};
    };
    // Three tries, each made when the one before gave an empty address. With entries "en" and "de"
    // and a localeDefault of "en", the locale "DE" gets the "de" file, and "fr" gets the "en"
    // file.
    std::string url = urlOf(Lower(locale));
    if (url.empty() && response.is_object()) url = urlOf(Lower(response.value("localeDefault", "")));
    if (url.empty() && !files.empty() && files[0].is_object()) url = files[0].value("fileName", "");
    return url;
} catch (const json::exception&) {
    // A member of the wrong type, such as a number as "locale", makes value() throw. The list then
    // names no address at all.
    return {};
}

/// The shipped locales, for "localeAvailable".
json ShippedLocales(const std::filesystem::path& shipped) try {
    json locales = json::array();
    auto text = AtomicFile::Read(shipped / LibraryListFile);
    // A file that cannot be read becomes a JSON null, so it leaves through the same check as a
    // list that does not parse.
    json list = text ? json::parse(*text, nullptr, false) : json();
    if (!list.is_object() || !list.value("response", json()).is_object()) return locales;
    for (const auto& entry : list["response"].value("files", json::array()))
        if (entry.is_object()) locales.push_back(entry.value("locale", ""));
    return locales;
} catch (const json::exception&) {
    // Locales gathered before the throw are dropped, so the answer is the full list or an empty
    // one.
    return json::array();
}

// Gives three entries in the fixed order main, current, next. Each starts as a copy of the same
// base, and the "library" knob then replaces single members: a knob with {"current": {"version":
// "7"}} changes the version of the second entry and leaves its url as shipped.
json LibraryEntries(const Call& call, const Knobs& knobs, const ServerSettings& settings) {
    const std::string* initLibrary = call.query.Arg("initLibrary");
    // The client's own version is sent back to it, so without an override the answer names the
    // version it already has.
    json base{{"version", initLibrary ? *initLibrary : ""},
              {"overrideVersion", ""},
              {"url", ShippedLibraryUrl(settings.shippedFolder,
                                        call.query.Arg("language") ? *call.query.Arg("language") : "")},
              {"name", ""}};
    json overrides = json::parse(knobs.Value("library"));
    json entries = json::array();
    for (const char* which : {"main", "current", "next"}) {
        json entry = base;
        if (overrides.is_object() && overrides.contains(which)) entry.update(overrides[which]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Fills the members a knob's item may leave out, so that AbStart can read "library" and
// "available" without testing for them. A knob value that is not an array counts as no items.
json AbItems(const Knobs& knobs) {
    json items = json::parse(knobs.Value("abTesting"));
    if (!items.is_array()) return json::array();
    for (auto& item : items) {
        if (!item.contains("library")) item["library"] = json::array();
        if (!item.contains("targeting")) item["targeting"] = json::array();
        if (!item.contains("exitTargeting")) item["exitTargeting"] = FailingExitTargeting();
        if (!item.contains("available")) item["available"] = true;
    }
    return items;
}

// Without a language the window texts are asked for with an empty one. The marketUrl fallback
// leads to this server's own /market page, which GameServer answers.
json InitControl(const Call& call, const Knobs& knobs) {
    const std::string* language = call.query.Arg("language");
    return {{"chaptersCountForPreloading",
             static_cast<int>(knobs.Number("chaptersCountForPreloading", DefaultChaptersForPreloading))},
            {"window", json::parse(WindowTexts::For(language ? *language : ""))},
            {"appVersionV2", knobs.Text("appVersionV2")},
            {"libraryUpdateVersionV2", knobs.Text("libraryUpdateVersionV2")},
            {"softLibraryUpdateVersionV2", knobs.Text("softLibraryUpdateVersionV2")},
            {"marketUrl", knobs.Text("marketUrl", "https://" + call.host + "/market")},
            {"downloadSizeFormat", knobs.Text("downloadSizeFormat", DefaultSizeUnit)},
            {"afAttributionWaitingTime", knobs.Number("afAttributionWaitingTime", DefaultAttributionWait)}};
}

}  // namespace

// Gives null for a field that was not sent and a pointer to an empty text for one sent empty. The
// pointer leads into the call's own map, so it must not outlive the call.
const std::string* Call::Form(const std::string& name) const {
    auto found = form.find(name);
    return found == form.end() ? nullptr : &found->second;
}

// Leaves `response` at "{}"; GameServer looks at `error` first and ignores the response when it is
// not 0.
Reply Reply::Error(int code, std::string message) {
    Reply reply;
    reply.error = code;
    reply.message = std::move(message);
    return reply;
}

// Keeps references, so the store, knobs and settings must outlive this object.
GameMethods::GameMethods(AccountStore& accounts, const Knobs& knobs, const ServerSettings& settings)
    : _accounts(accounts), _knobs(knobs), _settings(settings) {}

Reply GameMethods::Answer(const Call& call) {
    const std::string& method = call.method;
    // These four come before the account lookup: ping needs none, log and stat.send note the
    // platformId just as it was sent, and initV3 finds or creates the account itself.
    if (method == "ping") return {};
    if (method == "log") return Log(call);
    if (method == "stat.send") return Stat(call);
    if (method == "initV3") return Init(call);

    std::string key = AccountStore::KeyOf(call.platformName, call.platformId);
    bool known = _accounts.Has(key);
    // Shared entry of the account methods. It refuses an unknown account before the handler runs,
    // so handlers may take it that `key` exists.
    auto account = [&](Reply (GameMethods::*handler)(const Call&, const std::string&)) {
        if (!known) return Reply::Error(ServerError::UserNotFound, ServerError::Message(ServerError::UserNotFound));
        // A missing or unreadable sessionId counts as 0 rather than failing the call.
        auto sessionId = Integer(call.query.Arg("sessionId"));
        // Touched before the handler, so whatever the handler reads comes after this update. Init
        // passes the language here; the other methods pass an empty text.
        _accounts.Touch(key, sessionId.value_or(0), "", call.nowMs);
        return (this->*handler)(call, key);
    };
    if (method == "authorize") return account(&GameMethods::Authorize);
    if (method == "ab.startV3") return account(&GameMethods::AbStart);
    if (method == "sync.getData") return account(&GameMethods::SyncGet);
    if (method == "sync.setData") return account(&GameMethods::SyncSet);
    if (method == "billing.callback") return account(&GameMethods::BillingCallback);
    if (method == "billing.get") return account(&GameMethods::BillingGet);
    if (method == "takeRewards") return account(&GameMethods::TakeRewards);
    return Reply::Error(ServerError::UnknownMethod,
                        std::string(ServerError::Message(ServerError::UnknownMethod)) + ": " + method);
}

Reply GameMethods::Init(const Call& call) {
    const auto& query = call.query;
    const std::string* language = query.Arg("language");
    if (!language) return Missing("language");
    std::string country = _knobs.Text("country");
    std::string key;
    // Only the exact text "true" registers. With any other value the call falls through to
    // viewer_id, where an empty id counts as missing.
    if (const std::string* registering = query.Arg("register"); registering && *registering == "true") {
        key = _accounts.Register(call.nowMs, country);
    } else if (const std::string* viewer = query.Arg("viewer_id"); viewer && !viewer->empty()) {
        const std::string* platform = query.Arg("overridePlatform");
        if (platform) {
            if (*platform != "fb" && *platform != "apple") return Missing("overridePlatform");
            key = _accounts.Social(*platform, *viewer, call.nowMs, country);
        } else {
            // Without overridePlatform the viewer_id is itself the account key and must already
            // exist. With it, the key comes from Social, and no such check follows.
            key = *viewer;
            if (!_accounts.Has(key))
                return Reply::Error(ServerError::UserNotFound, ServerError::Message(ServerError::UserNotFound));
        }
    } else {
        return Missing("register or viewer_id");
    }
    _accounts.Touch(key, Integer(query.Arg("sessionId")).value_or(0), *language, call.nowMs);

    // apiUrl is the bare host and port, while staticUrl carries the scheme and the project. An
    // empty pid is answered as DefaultPid.
    json game{
        {"apiUrl", call.host},
        {"staticUrl", "https://" + call.host + "/static/" + call.project},
        {"pid", call.pid.empty() ? DefaultPid : call.pid},
        {"userId", _accounts.UserId(key)},
        {"authvars", {{"platformId", _accounts.PlatformId(key)}, {"locale", *language}, {"try", false}, {"ref", ""}}}};
    json answer{{"game", std::move(game)},
                {"abTesting", AbItems(_knobs)},
                {"initControl", InitControl(call, _knobs)},
                {"localeAvailable", ShippedLocales(_settings.shippedFolder)},
                {"libraryList", LibraryEntries(call, _knobs, _settings)}};
    Reply reply;
    // dump() throws on text that is not UTF-8, so the language echoed here relies on the caller
    // having checked the call's texts.
    reply.response = answer.dump();
    return reply;
}

// The store hands out JSON as text. It is parsed here so that it nests as objects; put in as it
// is, it would arrive as one quoted string.
Reply GameMethods::Authorize(const Call&, const std::string& key) {
    Reply reply;
    reply.response =
        json{{"user", json::parse(_accounts.UserRecord(key))}, {"rewards", json::parse(_accounts.Rewards(key))}}.dump();
    return reply;
}

// Puts the player into the first offered test, following the client's order of ids and not that of
// the knob. With fitAb "[7,3]" and both tests available, the player enters 7.
Reply GameMethods::AbStart(const Call& call, const std::string& key) {
    auto fitting = IntegerList(call.query.Arg("fitAb"));
    if (!fitting) return Missing("fitAb");
    json items = AbItems(_knobs);
    for (int id : *fitting) {
        for (const auto& item : items) {
            if (item["id"] != id || !item["available"].is_boolean() || !item["available"].get<bool>()) continue;
            if (!item["library"].is_array() || item["library"].empty() || !item["library"][0].is_object()) continue;
            // The first library entry is the variant the player gets; later entries are not looked
            // at.
            json variant = item["library"][0];
            std::string name = variant.value("name", "");
            // An item without a track gets one made from its id and variant: id 7 with the name
            // "blue" gives "ab7-blue".
            std::string track = item.value("track", "ab" + std::to_string(id) + "-" + name);
            _accounts.EnterAbTest(key, id, variant.value("version", ""), track, name);
            Reply reply;
            reply.response = json{{"abId", id}, {"abTrack", track}, {"library", variant}}.dump();
            return reply;
        }
    }
    // No fitting test is a normal result and not an error: id 0 and a library of empty texts. An
    // empty fitAb list ends here too.
    Reply reply;
    reply.response = json{{"abId", 0},
                          {"abTrack", ""},
                          {"library", {{"version", ""}, {"overrideVersion", ""}, {"url", ""}, {"name", ""}}}}
                         .dump();
    return reply;
}

Reply GameMethods::SyncGet(const Call&, const std::string& key) {
    Reply reply;
    reply.response =
        json{{"game", json::parse(_accounts.ServerCopy(key))}, {"sessionId", _accounts.SessionId(key)}}.dump();
    return reply;
}

Reply GameMethods::SyncSet(const Call& call, const std::string& key) {
    const std::string* device = call.query.Arg("deviceHash");
    if (!device) return Missing("deviceHash");
    const std::string* game = call.Form("game");
    if (!game) return Missing("game");
    json wrapper = json::parse(*game, nullptr, false);
    // A missing syncData reads as null and so fails the object test, as does text that is not
    // JSON.
    if (!wrapper.is_object() || !wrapper.value("syncData", json()).is_object()) return Missing("game.syncData");
    // Stores the inner syncData alone, written out afresh; other members of the wrapper are
    // dropped.
    _accounts.StoreSave(key, wrapper["syncData"].dump(), *device, call.nowMs);
    return {};
}

Reply GameMethods::BillingCallback(const Call& call, const std::string& key) {
    // The game reports a product it has no bank record for with no arguments at all. It is refused
    // as a bad request, not as a missing parameter: that one is fatal to the game's whole session.
    const std::string* sku = call.query.Arg("sku");
    if (!sku) return Reply::Error(ServerError::BadSignature, "Unknown product");
    const std::string* token = call.Form("purchaseToken");
    if (!token || token->empty()) return Missing("purchaseToken");
    // The bankId is optional: missing or unreadable it is recorded as 0, while an empty purchase
    // token was refused above.
    auto bankId = Integer(call.query.Arg("bankId"));
    if (!_accounts.RecordPurchase(key, *token, *sku, static_cast<int>(bankId.value_or(0)), call.nowMs))
        return Reply::Error(ServerError::TransactionExists, ServerError::Message(ServerError::TransactionExists));
    return {};
}

Reply GameMethods::BillingGet(const Call& call, const std::string& key) {
    auto since = Integer(call.query.Arg("timestamp"));
    // The bounds make the cast below lossless: 0 and 4294967295 pass, while -1 and 4294967296 are
    // refused.
    if (!since || *since < 0 || *since > UINT32_MAX) return Missing("timestamp");
    Reply reply;
    reply.response =
        json{{"transactions", json::parse(_accounts.Transactions(key, static_cast<std::uint32_t>(*since)))}}.dump();
    return reply;
}

// An empty list is accepted and answered with success; a list with one bad element is refused
// before the store is touched.
Reply GameMethods::TakeRewards(const Call& call, const std::string& key) {
    auto ids = IntegerList(call.query.Arg("ids"));
    if (!ids) return Missing("ids");
    _accounts.TakeRewards(key, *ids);
    return {};
}

// Needs no known account. Of the parameters only the message is required; the others are written
// as empty texts when absent.
Reply GameMethods::Stat(const Call& call) {
    const std::string* message = call.Form("message");
    if (!message) return Missing("message");
    json records = json::parse(*message, nullptr, false);
    auto arg = [&](const char* name) { return call.query.Arg(name) ? *call.query.Arg(name) : ""; };
    // A message that does not parse is kept as a plain text, so the batch is still recorded in the
    // form it was sent.
    json line{{"time", call.nowMs},
              {"platformId", call.platformId},
              {"sessionId", arg("sessionId")},
              {"safe", arg("safe")},
              {"test", arg("test")},
              {"message", records.is_discarded() ? json(*message) : records}};
    // dump() without an indent escapes line breaks inside texts, so one call makes exactly one
    // line of the file.
    AtomicFile::AppendLine(_settings.dataFolder / StatsFile, line.dump());
    return {};
}

// Unlike Stat, it accepts a call without its main field and does not parse it: `doc` is stored as
// text, empty when it was not sent.
Reply GameMethods::Log(const Call& call) {
    const std::string* doc = call.Form("doc");
    auto arg = [&](const char* name) { return call.query.Arg(name) ? *call.query.Arg(name) : ""; };
    json line{{"time", call.nowMs},
              {"platformId", call.platformId},
              {"index", arg("index")},
              {"type", arg("type")},
              {"doc", doc ? *doc : ""}};
    AtomicFile::AppendLine(_settings.dataFolder / ReportsFile, line.dump());
    return {};
}

}  // namespace Quorlin::Server
